/*
 * Reads the primary pointer once per call as a press, hold, release or idle frame. The press frame
 * stores the start point and shows the joystick there; hold frames measure the drag from that
 * point, so they depend on the press having been read here first. Release recentres the knob and
 * hides the joystick unless it is constantly visible.
 */
#include "game/input/JoystickWindow.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "game/core/ConfigsData.h"
#include "game/input/JoystickConfig.h"

namespace game {
namespace {
const JoystickConfig& Settings() {
    static const JoystickConfig defaults;
    auto config = ConfigsData::Exists() ? ConfigsData::Joystick() : nullptr;
    return config ? *config : defaults;
}
}  // namespace

glm::vec2 JoystickWindow::GetJoystickDirection() {
    // Stays true through the release frame as well; it is cleared only when there is no press,
    // hold or release.
    IsPressed = true;
    const glm::vec3 pointer3 = engine::Input::mousePosition();
    const glm::vec2 pointer(pointer3.x, pointer3.y);
    if (engine::Input::GetMouseButtonDown(0)) {
        JoystickTouched.Invoke();
        tapStartPosition = pointer;
        ChangeJoystickVisibility(true);
        if (auto* parent = _joystickParent.get())
            if (auto* rect = dynamic_cast<engine::RectTransform*>(&parent->transform())) {
                // The joystick appears under the finger.
                rect->SetPosition(glm::vec3(pointer, 0.0f));
            }
        return glm::vec2(0.0f);
    }
    if (engine::Input::GetMouseButton(0)) {
        const JoystickConfig& s = Settings();
        const glm::vec2 delta = pointer - tapStartPosition;
        const float length = glm::length(delta);
        // A drag of almost no length has no direction, and dividing by it would give NaN. With
        // radius 100, a drag of (30, 40) has length 50, direction (0.6, 0.8) and t 0.5, so the
        // knob moves to (12, 16).
        const glm::vec2 dir = length > 0.00001f ? delta / length : glm::vec2(0.0f);
        const float radius = s.JoystickRadius > 0.0f ? s.JoystickRadius : 1.0f;
        const float t = std::clamp(length / radius, 0.0f, 1.0f);
        joystickDirectionLinear = dir * t;
        if (auto* knob = _joystickHandle.get())
            knob->SetAnchoredPosition(dir * t * s.JoystickRadius / 2.5f);
        return dir * s.JoystickSensitivityCurve.Evaluate(t);
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        if (!_isConstantlyVisible) ChangeJoystickVisibility(false);
        if (auto* knob = _joystickHandle.get()) knob->SetAnchoredPosition({0.0f, 0.0f});
        return glm::vec2(0.0f);
    }
    IsPressed = false;
    return glm::vec2(0.0f);
}

void JoystickWindow::SetConstantVisibility(bool enable) {
    _isConstantlyVisible = enable;
    ChangeJoystickVisibility(enable);
}

void JoystickWindow::ChangeJoystickVisibility(bool enable) {
    if (auto* parent = _joystickParent.get()) parent->SetActive(enable);
}

}  // namespace game
