#pragma once
#include "engine/core/Component.h"

namespace game {

// Keeps a label lying on the board as large on the screen as the screens' own texts: one canvas
// pixel is one pixel of the 720 x 1280 layout the screens scale from, whatever the camera's size
// (larger boards are seen from further away) and whatever the window's.
class WorldLabelScaler : public engine::Component {
public:
    // The local scale that makes one canvas pixel one layout pixel for a camera of this size.
    static float ScaleFor(float orthographicSize);

protected:
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();
    float _applied = 0.0f;
};

}  // namespace game
