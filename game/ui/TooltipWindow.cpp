/*
 * Places a tooltip at its target's screen point, fills in its text and shifts it back inside the
 * overlay canvas. Setup runs these steps in order, because the final shift depends on both the
 * position and the laid-out size.
 */
#include "game/ui/TooltipWindow.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/ui/TooltipConfig.h"
#include "game/ui/UIService.h"

namespace game {

glm::vec3 TooltipWindow::GetTooltipPosition(engine::Transform& target) const {
    // Without a main camera, the target's own position is used unprojected.
    glm::vec3 screen = target.position();
    if (engine::Camera* camera = engine::Camera::main())
        screen = camera->WorldToScreenPoint(screen);
    auto settings = ConfigsData::Exists() ? ConfigsData::TooltipConfig() : nullptr;
    if (!settings) {
        // Start-up loads no tooltip settings: the tip then sits right on its target.
        engine::Debug::LogWarning("TooltipWindow: no tooltip settings; the tip has no offset");
        return screen;
    }
    return screen + glm::vec3(settings->TooltipOffset, 0.0f);
}

void TooltipWindow::Setup(engine::Transform& target) {
    TooltipTarget = &target.gameObject();
    if (tooltipHolder) tooltipHolder->SetPosition(GetTooltipPosition(target));
    if (tooltipValueText) {
        tooltipValueText->SetText(GetTooltipValueText());
        tooltipValueText->layout();  // laid out now, so its size is known below
    }
    // Without the UI service the tip stays where it was placed, with no shift.
    if (!Service::Exists() || !Service::Has<UIService>()) return;
    if (engine::Canvas* overlay = Service::UI().GetCanvas(WindowGroup::Overlay))
        if (auto* rect = overlay->rectTransform()) KeepInside(*rect);
}

void TooltipWindow::KeepInside(engine::RectTransform& canvas) {
    if (!tooltipContent) return;
    std::array<glm::vec3, 4> corners;
    tooltipContent->GetWorldCorners(corners);
    // Starts inverted, so the first corner replaces both bounds.
    glm::vec2 lo{1e30f}, hi{-1e30f};
    for (const auto& c : corners) {
        // Corners are brought into the canvas's own space, where they can be compared with its
        // rect.
        const glm::vec2 p = glm::vec2(canvas.InverseTransformPoint(c));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const engine::Rect area = canvas.rect();
    glm::vec2 d{0.0f};
    for (int i = 0; i < 2; ++i) {
        if (lo[i] < area.min()[i]) d[i] = area.min()[i] - lo[i];
        // With the canvas ending at 400 and content from 350 to 450, the shift is -50 and the
        // content ends up at 300 to 400.
        if (hi[i] > area.max()[i]) d[i] -= hi[i] - area.max()[i];
    }
    tooltipContent->SetLocalPosition(tooltipContent->localPosition() + glm::vec3(d, 0.0f));
}

}  // namespace game
