/*
 * Each update reads either touches or the mouse and feeds both through the same TouchBegin, Touch,
 * TouchMoved and TouchEnd helpers, which drop their events while the service is disabled. A press
 * starts as a click and loses that status once it strays past the threshold, which decides whether
 * its release raises OnTouchEnd before OnTouchHoldEnd. Touch input follows one finger by its id,
 * and a second finger turns the gesture into a pinch.
 */
#include "game/input/TouchService.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "game/core/tools/PlatformUtils.h"

namespace game {
namespace {
glm::vec3 Point(glm::vec2 p) { return {p.x, p.y, 0.0f}; }
}  // namespace

TouchService::TouchService() {
    _isMobile = PlatformUtils::IsMobile();
    _isEnabled = true;
    const glm::ivec2 screen = engine::Input::screenSize();
    const float side = static_cast<float>(std::min(screen.x, screen.y)) * 0.01f;
    // Kept squared so that distances can be compared without a square root. On a 1080 by 1920
    // screen the radius is 10.8 pixels and the stored value 116.64.
    _clickThreshold = side * side;
}

void TouchService::OnUpdate() {
    if (_isMobile) UpdateTouch();
    else UpdateMouse();
}

void TouchService::DeInit() {
    OnSwiped.Clear();
    OnTouch.Clear();
    OnTouchBegin.Clear();
    OnTouchEnd.Clear();
    OnTouchHoldEnd.Clear();
}

void TouchService::UpdateTouch() {
    const std::vector<engine::Touch> touches = engine::Input::touches();
    if (!_isTouch) {
        // Every finger that lands this frame begins; the last of them is tracked.
        for (const engine::Touch& t : touches) {
            if (t.phase != engine::TouchPhase::Began) continue;
            _isTouch = true;
            _currentFingerId = t.fingerId;
            TouchBegin(Point(t.position));
            Touch(Point(t.position));
        }
    } else if (touches.size() >= 2) {
        // Stays set until no touches remain, so lifting the last finger after a pinch raises
        // neither a click nor a hold end.
        _isPinching = true;
        PinchTouches();
    } else {
        bool found = false;
        for (const engine::Touch& t : touches) {
            if (t.fingerId != _currentFingerId) continue;
            found = true;
            switch (t.phase) {
                case engine::TouchPhase::Ended:
                case engine::TouchPhase::Canceled:
                    if (!_isPinching) TouchEnd(Point(t.position));
                    _isTouch = false;
                    break;
                case engine::TouchPhase::Moved:
                    TouchMoved(t.deltaPosition);
                    CheckClickDistance(Point(t.position));
                    Touch(Point(t.position));
                    break;
                case engine::TouchPhase::Stationary:
                    Touch(Point(t.position));
                    break;
                case engine::TouchPhase::Began:
                    break;
            }
        }
        // The tracked finger can vanish without an Ended or Canceled phase. Letting go of it here
        // allows a later Began to start a new touch; no end event is raised.
        if (!found) _isTouch = false;
    }
    if (touches.empty()) _isPinching = false;
}

void TouchService::PinchTouches() {
    const engine::Touch a = engine::Input::GetTouch(0);
    const engine::Touch b = engine::Input::GetTouch(1);
    const float current = glm::length(a.position - b.position);
    // Subtracting each finger's delta recovers last frame's positions. Fingers now at x 0 and 100
    // with deltas -5 and 5 were 90 apart, so the zoom is 10.
    const float previous =
        glm::length((a.position - a.deltaPosition) - (b.position - b.deltaPosition));
    const glm::vec2 centre = a.position + (b.position - a.position) * 0.5f;
    // Zoom is raised even while the service is disabled.
    OnPinchZoom.Invoke(Point(centre), current - previous);
}

void TouchService::UpdateMouse() {
    const glm::vec3 mouse = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        // Without this, the first held frame would report a swipe all the way from the previous
        // press.
        _oldMousePosition = mouse;
        TouchBegin(mouse);
        Touch(mouse);
    } else if (engine::Input::GetMouseButton(0)) {
        const glm::vec2 delta(mouse.x - _oldMousePosition.x, mouse.y - _oldMousePosition.y);
        _oldMousePosition = mouse;
        TouchMoved(delta);
        Touch(mouse);
        CheckClickDistance(mouse);
    } else if (engine::Input::GetMouseButtonUp(0)) {
        TouchEnd(mouse);
    }
    const float wheel = engine::Input::mouseScrollDelta().y;
    if (wheel != 0.0f) OnPinchZoom.Invoke(mouse, wheel * 5.0f);
}

void TouchService::UpdateKeyboard() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Space)) return;
    const glm::vec3 mouse = engine::Input::mousePosition();
    TouchBegin(mouse);
    TouchEnd(mouse);
}

void TouchService::TouchBegin(glm::vec3 point) {
    if (!_isEnabled) return;
    _isClick = true;
    _touchBeginPosition = point;
    OnTouchBegin.Invoke(point);
}

void TouchService::Touch(glm::vec3 point) {
    if (_isEnabled) OnTouch.Invoke(point);
}

void TouchService::TouchMoved(glm::vec2 delta) {
    if (_isEnabled) OnSwiped.Invoke(delta);
}

void TouchService::CheckClickDistance(glm::vec3 point) {
    const glm::vec3 d = point - _touchBeginPosition;
    // One-way within a press: returning to the start point does not make it a click again.
    if (_isClick && glm::dot(d, d) > _clickThreshold) _isClick = false;
}

void TouchService::TouchEnd(glm::vec3 point) {
    if (!_isEnabled) return;
    if (_isClick) OnTouchEnd.Invoke(point);
    OnTouchHoldEnd.Invoke(point);
}

}  // namespace game
