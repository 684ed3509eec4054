/*
 * Sets the texture offset from total game time instead of adding to it, so frame rate doesn't
 * matter: speed 0.5 at 3 seconds gives 1.5. Changing a speed while running makes the texture jump.
 */
#include "game/ui/UVscroll.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {

void UVscroll::Start() {
    if (!rend) rend = GetComponent<engine::Renderer>();
}

void UVscroll::Update() {
    if (!rend) return;
    // Our renderers carry one material.
    if (materialId != 0) {
        // Warns once, not every frame.
        if (!_warned)
            engine::Debug::LogWarning("UVscroll: the renderer has no material " +
                                      std::to_string(materialId));
        _warned = true;
        return;
    }
    const float t = engine::Time::time;
    rend->material().SetMainTextureOffset({t * scrollSpeedX, t * scrollSpeedY});
}

}  // namespace game
