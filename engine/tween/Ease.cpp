/*
 * Maps normalised time to eased progress with one switch over the ease. Evaluate settles both ends
 * first, so the formulas only shape what lies between them. The bounce cases share OutBounce and
 * its mirror, and the elastic cases share ElasticShift, which may also change their amplitude.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * kPi;
constexpr float kHalfPi = 0.5f * kPi;

// Four parabolas with the factor 7.5625 = 2.75 * 2.75. The first reaches 1 at t = 1 / 2.75; each
// later one is centred in its interval and lifted so that it touches 1 at both ends, for example
// 0.25 + 0.75.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

// Elastic phase shift: with an amplitude below 1 the curve could not reach 1, so it is raised to 1.
float ElasticShift(float& amplitude, float period) {
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    // Picks the shift so that amplitude * sin(shift * 2 pi / period) is 1, which makes the wave
    // meet the curve's end value.
    return period / kTwoPi * std::asin(1.0f / amplitude);
}

}  // namespace

float Evaluate(Ease ease, float t, float a, float p) {
    // The elastic formulas leave a small remainder at one end, so the exact ends cannot be left to
    // them.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2.0f);
        case Ease::InOutQuad:
            // Doubling makes each half its own 0..1 range: 0.75 becomes 1.5, then 0.5, and gives
            // 0.875.
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t;
            t -= 1.0f;
            return -0.5f * (t * (t - 2.0f) - 1.0f);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            t -= 1.0f;
            return t * t * t + 1.0f;
        case Ease::InOutCubic:
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t;
            t -= 2.0f;
            return 0.5f * (t * t * t + 2.0f);
        case Ease::InBack:
            // Negative while t < a / (a + 1), about 0.63 for the default, which is the pull back
            // before the move.
            return t * t * ((a + 1.0f) * t - a);
        case Ease::OutBack:
            t -= 1.0f;
            return t * t * ((a + 1.0f) * t + a) + 1.0f;
        case Ease::InOutBack: {
            // Each half is scaled by 0.5, which would halve the overshoot; the larger factor keeps
            // it at about 10% for the default.
            const float s = a * 1.525f;
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
            t -= 2.0f;
            return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
        }
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return InBounce(t * 2.0f) * 0.5f;
            return OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
        case Ease::InElastic: {
            if (p == 0.0f) p = 0.3f;
            const float s = ElasticShift(a, p);
            t -= 1.0f;
            return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
        }
        case Ease::OutElastic: {
            if (p == 0.0f) p = 0.3f;
            const float s = ElasticShift(a, p);
            return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
        }
        case Ease::InOutElastic: {
            if (p == 0.0f) p = 0.3f * 1.5f;
            const float s = ElasticShift(a, p);
            // Centres time on 0, where both branches give 0.5 and so join without a jump.
            t = t * 2.0f - 1.0f;
            if (t < 0.0f)
                return -0.5f * (a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
            return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1.0f;
        }
    }
    return t;
}

}  // namespace engine
