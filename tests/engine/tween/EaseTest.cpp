/*
 * Checks the two ways of shaping a value over time: the named easing functions, which map 0..1 to
 * a curve, and AnimationCurve, which interpolates between keys. The easing values are compared
 * with results worked out from the equations, while start and end points have to match exactly.
 * The curve tests cover the interpolation itself, the behaviour outside the keys and the order in
 * which keys are stored.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

using namespace engine;

namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

// The tolerance allows for float rounding; the exact values at 0 and 1 are checked separately
// below.
TEST_P(EaseValues, MatchesTheClassicEquations) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
}

// The InOut cases sample both halves: InOutQuad gives 2 * 0.25 * 0.25 = 0.125 at 0.25 and its
// mirror image 0.875 at 0.75. In the same way InBounce at 0.5 is 1 minus the OutBounce value, 1 -
// 0.765625.
INSTANTIATE_TEST_SUITE_P(
    Eases, EaseValues,
    ::testing::Values(
        EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
        EaseCase{Ease::OutQuad, 0.5f, 0.75f}, EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
        EaseCase{Ease::InOutQuad, 0.75f, 0.875f}, EaseCase{Ease::InCubic, 0.5f, 0.125f},
        EaseCase{Ease::OutCubic, 0.5f, 0.875f}, EaseCase{Ease::InOutCubic, 0.25f, 0.0625f},
        EaseCase{Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
        EaseCase{Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        EaseCase{Ease::InOutSine, 0.25f, 0.5f - 0.5f * std::sqrt(0.5f)},
        // Back, overshoot 1.70158: dips below 0 / overshoots 1 by ~10%.
        EaseCase{Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
        EaseCase{Ease::OutBack, 0.5f, 1.0876975f}, EaseCase{Ease::InOutBack, 0.5f, 0.5f},
        EaseCase{Ease::OutBounce, 0.5f, 0.765625f}, EaseCase{Ease::InBounce, 0.5f, 0.234375f},
        EaseCase{Ease::InOutBounce, 0.5f, 0.5f},
        // Elastic, amplitude 1.70158, period 0.3.
        EaseCase{
            Ease::OutElastic, 0.5f,
            1.0f + 1.70158f * std::pow(2.0f, -5.0f) *
                       std::sin((0.5f - 0.3f / (2.0f * 3.14159265f) * std::asin(1.0f / 1.70158f)) *
                                2.0f * 3.14159265f / 0.3f)},
        EaseCase{Ease::InOutElastic, 0.5f, 0.5f}));

// Counts through the enum by number, so it relies on the values running without gaps from 0 to
// InOutElastic. An ease added after that one is not covered until the loop bound changes.
TEST(Ease, EveryEaseStartsAndEndsExactly) {
    for (int e = 0; e <= static_cast<int>(Ease::InOutElastic); ++e) {
        const Ease ease = static_cast<Ease>(e);
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f) << e;
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f) << e;
        // Time outside 0..1 is clamped, even for the eases that overshoot in between.
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f) << e;
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f) << e;
    }
}

// The third argument means overshoot for Back and amplitude for Elastic. With overshoot 0, OutBack
// at 0.5 is 1 - 0.5 * 0.5 * 0.5 = 0.875, the same as OutCubic.
TEST(Ease, ParametersShapeBackAndElastic) {
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutBack, 0.5f, 0.0f), 0.875f);  // no overshoot: a cubic
    // A larger amplitude swings further past 1 right after the first rise.
    float peakDefault = 0, peakWide = 0;
    // Takes the highest of about a hundred samples, which is enough to compare two peaks without
    // knowing where they lie.
    for (float t = 0.01f; t < 1.0f; t += 0.01f) {
        peakDefault = std::max(peakDefault, Evaluate(Ease::OutElastic, t));
        peakWide = std::max(peakWide, Evaluate(Ease::OutElastic, t, 3.0f));
    }
    EXPECT_GT(peakDefault, 1.0f);
    EXPECT_GT(peakWide, peakDefault);
    // An amplitude below 1 is raised to 1 so the curve still reaches the end.
    EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.5f, 0.5f, 0.3f),
                Evaluate(Ease::OutElastic, 0.5f, 1.0f, 0.3f), 1e-6f);
}

TEST(AnimationCurve, HermiteSegmentsWithTangents) {
    // The line rises 4 over 2 units of time, a slope of 2, so time 0.5 gives 1 and 1.5 gives 3.
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 3.0f);

    const AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);  // flat ends: smoothstep
    // Smoothstep is 3s^2 - 2s^3, which at 0.25 is 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);

    // Tangents are slopes per unit of time: a segment twice as long bends the same shape.
    const AnimationCurve bump{Keyframe(0, 0, 0, 4), Keyframe(2, 0, -4, 0)};
    // Each tangent is multiplied by the segment length of 2: 0.125 * 2 * 4 + (-0.125) * 2 * (-4) =
    // 2. Without that factor the result would be 1.
    EXPECT_FLOAT_EQ(bump.Evaluate(1.0f), 2.0f);  // s = 0.5: h10 = 0.125, h11 = -0.125
}

TEST(AnimationCurve, ClampsOutsideStepsOnInfiniteTangentsAndSortsKeys) {
    AnimationCurve c;
    // A curve without keys evaluates to 0.
    EXPECT_EQ(c.Evaluate(0.3f), 0.0f);
    // AddKey returns the index at which the key lands in time order. The key at 0.0 takes index 0
    // and pushes the first one back, and the key at 0.5 then goes between them.
    EXPECT_EQ(c.AddKey(1.0f, 10.0f), 0);
    EXPECT_EQ(c.AddKey(0.0f, 2.0f), 0);
    EXPECT_EQ(c.AddKey(Keyframe(0.5f, 5.0f)), 1);
    ASSERT_EQ(c.length(), 3);
    EXPECT_EQ(c[2].value, 10.0f);
    EXPECT_EQ(c.Evaluate(-1.0f), 2.0f);
    EXPECT_EQ(c.Evaluate(3.0f), 10.0f);
    EXPECT_EQ(c.Evaluate(0.5f), 5.0f);

    const float inf = std::numeric_limits<float>::infinity();
    // Infinite tangents turn the segment into a step: it holds the left value until the time of
    // the next key is reached.
    const AnimationCurve step{Keyframe(0, 1, 0, inf), Keyframe(1, 3, inf, 0)};
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 3.0f);
}

}  // namespace
