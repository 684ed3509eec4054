#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "game/input/TouchService.h"
#include "tests/support/TestApp.h"

using namespace game;

namespace {

// Records every event of the service as text, in order.
class TouchServiceTest : public ::testing::Test {
protected:
    TouchServiceTest() {
        touch.OnTouchBegin.Add([this](glm::vec3 p) { Log("begin", p); });
        touch.OnTouch.Add([this](glm::vec3 p) { Log("touch", p); });
        touch.OnTouchEnd.Add([this](glm::vec3 p) { Log("end", p); });
        touch.OnTouchHoldEnd.Add([this](glm::vec3 p) { Log("holdend", p); });
        touch.OnSwiped.Add(
            [this](glm::vec2 d) { events.push_back(fmt::format("swipe {} {}", d.x, d.y)); });
        touch.OnPinchZoom.Add([this](glm::vec3 c, float d) {
            events.push_back(fmt::format("pinch {} {} {}", c.x, c.y, d));
        });
    }
    void Log(const char* what, glm::vec3 p) {
        events.push_back(fmt::format("{} {} {}", what, p.x, p.y));
    }
    // One frame: the input system reads what was injected, then the service its frame.
    void Frame() {
        t.Step();
        touch.OnUpdate();
    }

    hexpulse::test::TestApp t;
    engine::InputSystem& in = engine::InputSystem::Current();
    TouchService touch;
    std::vector<std::string> events;
};

TEST_F(TouchServiceTest, ATapIsAClickAndADragIsNot) {
    // 720 x 1280: 1% of the shorter side is 7.2 pixels.
    EXPECT_FLOAT_EQ(touch.ClickThreshold(), 7.2f * 7.2f);
    in.InjectTouchDown(0, {100, 100});
    Frame();
    in.InjectTouchMove(0, {107, 100});  // within the radius
    Frame();
    in.InjectTouchUp(0, {107, 100});
    Frame();
    EXPECT_EQ(events,
              (std::vector<std::string>{"begin 100 100", "touch 100 100", "swipe 7 0",
                                        "touch 107 100", "end 107 100", "holdend 107 100"}));

    events.clear();
    in.InjectTouchDown(0, {100, 100});
    Frame();
    in.InjectTouchMove(0, {100, 120});
    Frame();
    in.InjectTouchMove(0, {100, 100});  // back where it began: still no click
    Frame();
    in.InjectTouchUp(0, {100, 100});
    Frame();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "holdend 100 100");
    EXPECT_EQ(std::count(events.begin(), events.end(), "end 100 100"), 0);
}

TEST_F(TouchServiceTest, WhileDisabledOnlyZoomIsRaised) {
    touch.Enable(false);
    in.InjectMouseMove({50, 60});
    in.InjectMouseWheel({0, 1});
    in.InjectMouseButton(0, true);
    Frame();
    in.InjectMouseButton(0, false);
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"pinch 50 60 5"}));
}

TEST_F(TouchServiceTest, OnTouchScreensFingersAreTrackedAndPinchesEndNothing) {
    touch.SetMobileForTests(true);
    // Two fingers landing together both begin; the later one is tracked.
    in.InjectTouchDown(1, {10, 10});
    in.InjectTouchDown(2, {30, 10});
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"begin 10 10", "touch 10 10", "begin 30 10",
                                                "touch 30 10"}));

    // Spreading: zoom by the change of distance; lifting the tracked finger mid-pinch ends nothing.
    events.clear();
    in.InjectTouchMove(2, {40, 10});
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"pinch 25 10 10"}));
    events.clear();
    in.InjectTouchUp(1, {10, 10});
    in.InjectTouchUp(2, {40, 10});
    Frame();
    Frame();
    // Both still count in the frame they lift (a last, still pinch); neither ends a click.
    EXPECT_EQ(events, (std::vector<std::string>{"pinch 25 10 0"}));

    // The next gesture is a plain tap again.
    events.clear();
    in.InjectTouchDown(4, {5, 5});
    Frame();
    in.InjectTouchUp(4, {5, 5});
    Frame();
    EXPECT_EQ(events,
              (std::vector<std::string>{"begin 5 5", "touch 5 5", "end 5 5", "holdend 5 5"}));
}

}  // namespace
