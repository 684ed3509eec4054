/*
 * Derives a scale factor from the screen size and hands it to the root screen canvas on the same
 * object.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ScaleFactorFor(glm::vec2 screen) const {
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    // The tighter axis decides: 1080x1280 against 720x1280 gives min(1.5, 1) = 1.
    const float s = std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    return s > 0.0f ? s : 1.0f;
}

void CanvasScaler::Apply() {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || canvas->renderMode() == RenderMode::WorldSpace || !canvas->isRootCanvas())
        return;
    const float s =
        ScaleFactorFor({static_cast<float>(Screen::width), static_cast<float>(Screen::height)});
    // Skipped when equal, because the setter resyncs the rectangle.
    if (canvas->scaleFactor() != s) canvas->SetScaleFactor(s);
}

void CanvasScaler::OnEnable() { Apply(); }

}  // namespace engine
