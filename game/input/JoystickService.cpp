/*
 * Creates the joystick window when first needed, reports its first press, and on each update turns
 * the drag into a direction that allows for the camera's yaw. Disabling hides the window but keeps
 * it for the next EnableJoystick.
 */
#include "game/input/JoystickService.h"

#include "engine/core/Transform.h"
#include "game/core/ILevelProgress.h"
#include "game/core/Service.h"
#include "game/core/tools/VectorExtensions.h"
#include "game/input/CameraService.h"
#include "game/ui/UIService.h"

namespace game {

JoystickService::JoystickService() {
    OnJoystickFirstTouch.Add([] {});
}

bool JoystickService::IsPressed() const {
    const JoystickWindow* w = _joystickWindow.get();
    return w && w->IsPressed;
}

void JoystickService::EnableJoystick() {
    if (!_joystickWindow)
        _joystickWindow = engine::Ref<JoystickWindow>(
            Service::UI().CreateWindow<JoystickWindow>(WindowGroup::Default));
    JoystickWindow& window = *_joystickWindow;
    // Dropping the earlier handle first means that enabling twice still leaves one listener.
    window.JoystickTouched.Remove(_firstTouchHandle);
    _firstTouchHandle = window.JoystickTouched.Add([this] { FirstTouchListener(); }, this);
    IsEnabled = true;
    if (Service::LevelProgress().CurrentLevelNo() == 1) window.SetConstantVisibility(true);
}

void JoystickService::DisableJoystick() {
    IsEnabled = false;
    if (auto* window = _joystickWindow.get()) {
        window->SetConstantVisibility(false);
        window->ChangeJoystickVisibility(false);
    }
}

void JoystickService::FirstTouchListener() {
    // Unhooking comes before the event is raised, so a listener that enables the joystick again
    // does not lose its new hook.
    if (auto* window = _joystickWindow.get()) window->JoystickTouched.Remove(_firstTouchHandle);
    _firstTouchHandle = {};
    OnJoystickFirstTouch.Invoke();
}

void JoystickService::OnUpdate() {
    JoystickWindow* window = _joystickWindow.get();
    if (!IsEnabled || !window) {
        // Zeroing the direction keeps the last drag from lingering while the joystick is off.
        JoystickDirection = glm::vec2(0.0f);
        return;
    }
    const glm::vec2 d = window->GetJoystickDirection();
    float yaw = 0.0f;
    if (engine::Camera* camera = Service::Camera().Camera())
        yaw = camera->transform().localEulerAngles().y;
    // A yaw of 90 turns the drag by -90; without a camera the yaw is 0 and the drag keeps its
    // direction.
    JoystickDirection = VectorExtensions::Rotate(d, -yaw);
}

}  // namespace game
