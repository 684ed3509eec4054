#pragma once
// Drives the UI of a running test application the way a player does: touches and mouse clicks are
// injected into the input system and go through the event system's raycasts, so covered or
// non-interactable buttons behave as they would on a phone.
#include <optional>
#include <string_view>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace hexpulse::test {

class UiDriver {
public:
    explicit UiDriver(engine::Application& app) : app_(app) {}

    // An active object by path from a root ("Canvas/Popup/OkButton") or by name.
    static engine::GameObject* Find(std::string_view path);
    // The screen point at the centre of a UI object's rectangle (through its canvas's camera).
    static std::optional<glm::vec2> ScreenCenter(const engine::GameObject& go);

    // Taps the centre of the object at `path` with a finger (down, a frame, up, a frame).
    // Fails, saying why, when the object is missing or inactive, when there is no event system, or
    // when other UI covers it there.
    ::testing::AssertionResult ClickButton(std::string_view path, int finger = 0);
    // The same with the left mouse button.
    ::testing::AssertionResult ClickButtonWithMouse(std::string_view path);

    // A tap at a screen point: down, a frame, up, a frame.
    void Tap(glm::vec2 screen, int finger = 0);
    // A drag in `steps` frames of equal moves, then the release and one more frame.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 8, int finger = 0);
    // Injected for the next frame; nothing is stepped.
    void TouchDown(int finger, glm::vec2 p);
    void TouchMove(int finger, glm::vec2 p);
    void TouchUp(int finger, glm::vec2 p);
    void MouseClick(glm::vec2 p);

    void Step(int frames = 1) { app_.StepFrames(frames); }

private:
    ::testing::AssertionResult CheckReachable(std::string_view path, glm::vec2& at) const;
    engine::Application& app_;
};

}  // namespace hexpulse::test
