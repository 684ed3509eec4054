/*
 * Hands the world-space canvas on the same object to the UI system's tree drawing during the world
 * pass, and answers for a given canvas whether it is drawn that way.
 */
#include "engine/ui/WorldCanvasRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void WorldCanvasRenderer::Draw(WorldDrawContext& ctx) const {
    const Canvas* canvas = gameObject().GetComponent<Canvas>();
    if (!canvas || !canvas->isActiveAndEnabled() || canvas->renderMode() != RenderMode::WorldSpace)
        return;
    if (const UiSystem* ui = UiSystem::Find()) ui->DrawCanvas(*canvas, ctx.list, &ctx.camera);
}

bool WorldCanvasRenderer::DrawsInWorld(const Canvas& canvas) {
    if (canvas.renderMode() != RenderMode::WorldSpace) return false;
    const auto* r = canvas.gameObject().GetComponent<WorldCanvasRenderer>();
    // A disabled renderer counts as none.
    return r && r->isActiveAndEnabled();
}

}  // namespace engine
