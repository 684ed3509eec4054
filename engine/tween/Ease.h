#pragma once
// The easing functions tweens use: the classic Penner equations on normalised time (0..1).
#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
};

struct EaseDefaults {
    // Back eases overshoot by this much; elastic eases read it as their amplitude.
    static constexpr float overshootOrAmplitude = 1.70158f;
    // Elastic period on normalised time; 0 picks 0.3 (0.45 for InOutElastic).
    static constexpr float period = 0.0f;
};

// Eased progress for normalised time t. t <= 0 answers exactly 0 and t >= 1 exactly 1, so a tween
// always lands on its end value whatever the ease.
float Evaluate(Ease ease, float t, float overshootOrAmplitude = EaseDefaults::overshootOrAmplitude,
               float period = EaseDefaults::period);

}  // namespace engine
