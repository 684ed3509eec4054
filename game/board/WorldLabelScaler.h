#pragma once
#include "engine/core/Component.h"

namespace game {

// Keeps a label lying on the board as large on the screen as the screens' own texts: one canvas
// pixel is one pixel of the 720 x 1280 layout the screens scale from, whatever the camera's size
// (larger boards are seen from further away) and whatever the window's.
class WorldLabelScaler : public engine::Component {
public:
    // The camera size the board's templates are laid out for: there one canvas pixel at a scale
    // of 0.01 is one layout pixel.
    static constexpr float kDesignOrthographicSize = 6.4f;
    // The object's local scale as the template builds it; it grows and shrinks with the camera.
    float designScale = 0.01f;

    // The local scale that keeps the object as large on the screen for a camera of this size.
    float ScaleFor(float orthographicSize) const;

protected:
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();
    float _applied = 0.0f;
};

}  // namespace game
