/*
 * Finds UI objects by path and plays touches or mouse clicks on them. The click methods first ask
 * CheckReachable for a screen point that the object itself would receive, then send the input
 * there, so a hidden or covered button gives a failure with a reason instead of a silent miss.
 * Input is injected first and a frame stepped after it, with press and release in separate frames.
 */
#include "tests/support/UiTestHelpers.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace hexpulse::test {

engine::GameObject* UiDriver::Find(std::string_view path) {
    return engine::World::Current().Find(path);
}

// Takes the rect's centre from local to world space, then to the screen through the camera of the
// parent canvas, or a null camera without a canvas. Empty when the object has no RectTransform.
std::optional<glm::vec2> UiDriver::ScreenCenter(const engine::GameObject& go) {
    const auto* rt = dynamic_cast<const engine::RectTransform*>(&go.transform());
    if (!rt) return std::nullopt;
    const engine::Rect r = rt->rect();
    const glm::vec3 world = rt->TransformPoint({r.center(), 0.0f});
    const engine::Canvas* canvas = go.GetComponentInParent<engine::Canvas>();
    return engine::RectTransformUtility::WorldToScreenPoint(
        canvas ? canvas->eventCamera() : nullptr, world);
}

::testing::AssertionResult UiDriver::CheckReachable(std::string_view path, glm::vec2& at) const {
    engine::GameObject* go = Find(path);
    if (!go) return ::testing::AssertionFailure() << "no active object at '" << path << "'";
    if (!go->activeInHierarchy())
        return ::testing::AssertionFailure() << "'" << path << "' is not active";
    auto* es = engine::EventSystem::current();
    if (!es) return ::testing::AssertionFailure() << "the scene has no event system";
    auto c = ScreenCenter(*go);
    if (!c) return ::testing::AssertionFailure() << "'" << path << "' is not a UI object";
    // Set before the raycast, so it is also filled when the object proves covered; earlier
    // failures leave it untouched, and callers use it only on success.
    at = *c;
    const auto hits = es->RaycastAll(at);
    if (hits.empty())
        return ::testing::AssertionFailure()
               << "nothing takes a tap at the centre of '" << path << "'";
    engine::GameObject* top = hits.front().gameObject.get();
    // Only the first hit counts. It may be a descendant, such as a label on the button.
    if (!top || !top->transform().IsChildOf(go->transform()))
        return ::testing::AssertionFailure()
               << "'" << path << "' is covered by '" << (top ? top->name() : "?") << "'";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult UiDriver::ClickButton(std::string_view path, int finger) {
    glm::vec2 at;
    auto ok = CheckReachable(path, at);
    if (!ok) return ok;
    Tap(at, finger);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult UiDriver::ClickButtonWithMouse(std::string_view path) {
    glm::vec2 at;
    auto ok = CheckReachable(path, at);
    if (!ok) return ok;
    MouseClick(at);
    return ::testing::AssertionSuccess();
}

// The three touch calls step no frame, so a caller can combine several fingers in one frame.
void UiDriver::TouchDown(int f, glm::vec2 p) {
    engine::InputSystem::Current().InjectTouchDown(f, p);
}
void UiDriver::TouchMove(int f, glm::vec2 p) {
    engine::InputSystem::Current().InjectTouchMove(f, p);
}
void UiDriver::TouchUp(int f, glm::vec2 p) { engine::InputSystem::Current().InjectTouchUp(f, p); }

void UiDriver::Tap(glm::vec2 p, int finger) {
    TouchDown(finger, p);
    Step();
    TouchUp(finger, p);
    Step();
}

// Moves in equal parts, one per frame: from x 0 to 80 in 8 steps gives 10, 20, up to 80, so the
// last move is already on the target before the release.
void UiDriver::Drag(glm::vec2 from, glm::vec2 to, int steps, int finger) {
    TouchDown(finger, from);
    Step();
    for (int i = 1; i <= steps; ++i) {
        TouchMove(finger, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Step();
    }
    TouchUp(finger, to);
    Step();
}

void UiDriver::MouseClick(glm::vec2 p) {
    auto& in = engine::InputSystem::Current();
    // The pointer is moved first so that it is already at the point when the button goes down.
    in.InjectMouseMove(p);
    in.InjectMouseButton(0, true, p);
    Step();
    in.InjectMouseButton(0, false, p);
    Step();
}

}  // namespace hexpulse::test
