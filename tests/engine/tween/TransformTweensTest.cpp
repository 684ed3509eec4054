/*
 * Steps a fixed clock and checks where move, jump, punch, rotate and scale tweens leave one
 * transform, both midway and at the end. The fixture makes a fresh app and target for each test,
 * and a frame is 1/64 s, so 0.25 s is 16 steps. Midway values allow rounding where the path is
 * curved; end positions and scales must match exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

class TransformTweens : public ::testing::Test {
protected:
    hexpulse::test::TestApp app;
    Transform& t = GameObject::Create("target").transform();
};

TEST_F(TransformTweens, MovesInWorldLocalAndOnOneLocalAxis) {
    Transform& parent = GameObject::Create("parent").transform();
    parent.SetPosition({10, 0, 0});
    t.SetParent(&parent, false);
    t.SetLocalPosition({0, 3, 4});
    // The parent sits at x = 10, so reaching world (20, 0, 0) must leave a local position of (10,
    // 0, 0): the world target is converted through the parent.
    DOMove(t, {20, 0, 0}, 0.5f).SetEase(Ease::Linear);
    app.Step(32);
    EXPECT_EQ(t.position(), glm::vec3(20, 0, 0));
    EXPECT_EQ(t.localPosition(), glm::vec3(10, 0, 0));

    DOLocalMove(t, {0, 0, 0}, 0.25f).SetEase(Ease::Linear);
    app.Step(16);
    EXPECT_EQ(t.position(), glm::vec3(10, 0, 0));

    t.SetLocalPosition({1, 2, 3});
    DOLocalMoveY(t, 6.0f, 0.25f).SetEase(Ease::Linear);
    // Half of the way from y = 2 to 6 is 4, while x and z keep 1 and 3.
    app.Step(8);
    EXPECT_EQ(t.localPosition(), glm::vec3(1, 4, 3));
    t.SetLocalPosition({7, t.localPosition().y, 9});  // other axes stay free while it runs
    app.Step(8);
    EXPECT_EQ(t.localPosition(), glm::vec3(7, 6, 9));
}

TEST_F(TransformTweens, JumpArcsAndLandsExactlyOnTheTarget) {
    t.SetPosition({0, 1, 0});
    const glm::vec3 target{4.1f, 1.3f, -2.7f};
    DOJump(t, target, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
    app.Step(16);  // halfway through the first of two jumps: its top
    EXPECT_NEAR(t.position().x, 4.1f * 0.25f, 1e-5f);
    EXPECT_NEAR(t.position().y, 1.0f + 0.3f * 0.25f + 2.0f, 1e-5f);
    app.Step(16);  // between the jumps: on the line
    EXPECT_NEAR(t.position().y, 1.0f + 0.3f * 0.5f, 1e-5f);
    float highest = 0.0f;
    // These are steps 33 to 63 and include step 48, the top of the second jump: 1 + 0.225 + 2 =
    // 3.225. The 64th step is left for the exact landing check below.
    for (int i = 0; i < 31; ++i) {
        app.Step();
        highest = std::max(highest, t.position().y);
    }
    EXPECT_NEAR(highest, 1.0f + 0.3f * 0.75f + 2.0f, 1e-5f);
    app.Step();
    EXPECT_EQ(t.position(), target);
}

TEST_F(TransformTweens, PunchSwingsDecaysAndEndsExactlyWhereItStarted) {
    struct Case {
        float elasticity;
        bool swingsBack;
    };
    // Elasticity decides whether the punch passes behind its start: at 1 the scale drops below it,
    // at 0 it stays on the punched side.
    for (const Case c : {Case{1.0f, true}, Case{0.0f, false}}) {
        const glm::vec3 start{0.3f, 1.7f, -0.9f};
        t.SetLocalScale(start);
        DOPunchScale(t, {1, 0, 0}, 0.5f, 10, c.elasticity).SetEase(Ease::Linear);  // 5 swings
        float most = 0.0f, least = 0.0f, firstSwing = 0.0f;
        for (int i = 1; i <= 32; ++i) {
            app.Step();
            const float d = t.localScale().x - start.x;
            most = std::max(most, d);
            least = std::min(least, d);
            // Five swings share 32 steps, about 6.4 each, so the first six steps hold the first
            // peak. Later peaks must not exceed it.
            if (i <= 6) firstSwing = std::max(firstSwing, d);
            EXPECT_EQ(t.localScale().y, start.y);
        }
        EXPECT_GT(firstSwing, 0.8f);  // the first swing goes out by nearly the whole punch
        EXPECT_NEAR(most, firstSwing, 1e-6f);
        if (c.swingsBack) EXPECT_LT(least, -0.3f);
        else EXPECT_GE(least, 0.0f);
        EXPECT_EQ(t.localScale(), start);
    }

    const glm::quat rotation = EulerToQuat({10, 20, 30});
    t.SetLocalRotation(rotation);
    t.SetLocalPosition({1, 2, 3});
    DOPunchRotation(t, {0, 45, 0}, 0.25f);
    DOPunchPosition(t, {0, 1, 0}, 0.25f, 4, 0.5f);
    app.Step(8);
    EXPECT_NE(t.localRotation(), rotation);
    EXPECT_NE(t.localPosition(), glm::vec3(1, 2, 3));
    app.Step(8);
    EXPECT_EQ(t.localRotation(), rotation);
    EXPECT_EQ(t.localPosition(), glm::vec3(1, 2, 3));
}

TEST_F(TransformTweens, RotateTakesTheShortWayOrTheFullTurn) {
    // Halfway along the short way is -45 degrees; the long way would be at 135.
    DORotate(t, {0, 270, 0}, 1.0f).SetEase(Ease::Linear);  // shortest: -90 degrees
    app.Step(32);
    EXPECT_NEAR(glm::dot(t.rotation(), EulerToQuat({0, -45, 0})), 1.0f, 1e-5f);
    app.Step(32);
    // A quaternion and its negation are the same rotation, so abs accepts either sign.
    EXPECT_NEAR(std::abs(glm::dot(t.rotation(), EulerToQuat({0, 270, 0}))), 1.0f, 1e-6f);

    t.SetRotation(EulerToQuat({0, 0, 0}));
    // A turn of 360 ends at the rotation it began with, so a shortest-way tween would not move.
    // Here a quarter of the time must give 90 degrees.
    DOLocalRotate(t, {0, 0, 360}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    app.Step(16);
    EXPECT_NEAR(std::abs(glm::dot(t.localRotation(), EulerToQuat({0, 0, 90}))), 1.0f, 1e-5f);
    app.Step(16);
    EXPECT_NEAR(std::abs(glm::dot(t.localRotation(), EulerToQuat({0, 0, 180}))), 1.0f, 1e-5f);
}

TEST_F(TransformTweens, ScaleAndAGameStyleSequence) {
    Sequence s = Tweens::Sequence()
                     .Append(DOScale(t, 1.5f, 0.125f).SetEase(Ease::OutBack))
                     .Append(DOScale(t, 1.0f, 0.125f))
                     .Join(DOLocalMove(t, {0, 2, 0}, 0.125f));
    app.Step(8);
    EXPECT_EQ(t.localScale(), glm::vec3(1.5f));
    app.Step(8);
    EXPECT_EQ(t.localScale(), glm::vec3(1.0f));
    EXPECT_EQ(t.localPosition(), glm::vec3(0, 2, 0));
    EXPECT_FALSE(s.IsActive());
}

}  // namespace
