// Touch phases and mouse state as the frame sees them, from events injected between frames.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/support/TestApp.h"

namespace {

using engine::Input;
using engine::InputSystem;
using engine::TouchPhase;

class InputTest : public ::testing::Test {
protected:
    hexpulse::test::TestApp t;
    // Declared after t because members are constructed in that order: the application has to be up
    // before its input system is asked for. Injected events show in Input after the next Step.
    InputSystem& in = InputSystem::Current();
};

TEST_F(InputTest, TouchPhasesFollowTheFingerFrameByFrame) {
    in.InjectTouchDown(3, {100, 200});
    t.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    // The finger id is the number given by the event, while GetTouch takes an index into the
    // current touches.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0, 0));

    t.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    in.InjectTouchMove(3, {110, 180});
    in.InjectTouchMove(3, {130, 170});  // two moves in one frame: one delta
    t.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(130, 170));
    // Measured from the position of the last frame, not of the last event: 130 - 100 and 170 -
    // 200.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(30, -30));

    in.InjectTouchUp(3, {131, 170});
    t.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    // A lifted finger stays listed for one frame as Ended, so the count drops only on the step
    // after.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(131, 170));

    t.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, AQuickTapInOneFrameIsSpreadOverTwoFrames) {
    in.InjectTouchDown(0, {5, 5});
    // The release is held over to the next frame; applied at once, the touch would be over before
    // a frame could see it begin.
    in.InjectTouchUp(0, {5, 5});
    t.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));  // the primary touch drives the mouse
    t.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    t.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TwoFingersKeepTheirIdsAndACancelEndsOne) {
    in.InjectTouchDown(0, {10, 10});
    in.InjectTouchDown(1, {50, 50});
    t.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    in.InjectTouchCancel(1);
    in.InjectTouchMove(0, {12, 10});
    t.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    // The canceled touch keeps its place for this frame, so its end can be seen, and drops out in
    // the next.
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::mousePosition(), glm::vec3(12, 10, 0));  // the first finger is the primary one
    t.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    // Events for fingers that are not down change nothing.
    in.InjectTouchUp(7, {0, 0});
    in.InjectTouchMove(8, {0, 0});
    t.Step();
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, MouseButtonsWheelAndKeys) {
    in.InjectMouseMove({40, 60});
    in.InjectMouseButton(1, true);
    in.InjectMouseWheel({0, 2});
    in.InjectKey(engine::KeyCode::Escape, true);
    t.Step();
    EXPECT_EQ(Input::mousePosition(), glm::vec3(40, 60, 0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mouseScrollDelta(), glm::vec2(0, 2));
    EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::Escape));
    t.Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButton(1));
    // The wheel reports what arrived in this frame and falls back to zero, while a held button or
    // key stays down.
    EXPECT_EQ(Input::mouseScrollDelta(), glm::vec2(0, 0));
    EXPECT_TRUE(Input::GetKey(engine::KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(engine::KeyCode::Escape));
    in.InjectMouseButton(1, false);
    in.InjectMouseButton(1, true);  // released and pressed again: the press waits a frame
    t.Step();
    // Applied in one frame, the release and the press would cancel out and the button would look
    // held throughout.
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
    t.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
}

// No application is created here, so Input has to answer with defaults: index 5 without any
// touches gives a touch with finger id 0.
TEST(InputWithoutApplication, AnswersNothingPressed) {
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);
}

}  // namespace
