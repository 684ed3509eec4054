#pragma once
// Scales a screen-space canvas from the screen size its layout was made for to the screen it is
// shown on: the canvas keeps the reference layout, drawn larger or smaller, so buttons, texts and
// gaps keep their proportions at every window size. The reference fits whole: on a screen of
// another shape the canvas grows along the longer side instead of cutting the layout off.
//
//   canvasObject.AddComponent<engine::CanvasScaler>().referenceResolution = {720, 1280};
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class CanvasScaler : public Component {
public:
    glm::vec2 referenceResolution{720.0f, 1280.0f};

    // The canvas's scale factor on a screen of this size.
    float ScaleFactorFor(glm::vec2 screen) const;
    // Sets the canvas's scale factor for the current screen (the UI calls it every frame).
    void Apply();

protected:
    void OnEnable() override;
};

}  // namespace engine
