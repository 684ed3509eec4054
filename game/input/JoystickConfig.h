#pragma once
#include "engine/resources/AssetReader.h"
#include "engine/tween/AnimationCurve.h"
#include "game/core/tools/AnimationCurveField.h"

namespace game {

class JoystickConfig : public engine::ScriptableObject {
public:
    float JoystickRadius = 200.0f;  // screen pixels of a full-strength drag
    // Output strength over the drag fraction 0..1.
    engine::AnimationCurve JoystickSensitivityCurve =
        engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    void Read(const engine::AssetReader& r) {
        r.Field("JoystickRadius", JoystickRadius);
        ReadAnimationCurve(r, "JoystickSensitivityCurve", JoystickSensitivityCurve);
    }
};

}  // namespace game
