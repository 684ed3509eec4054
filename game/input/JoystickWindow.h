#pragma once
#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/Window.h"

namespace game {

// The on-screen joystick: it appears where a press starts and turns the drag from there into a
// direction with a strength along the sensitivity curve.
class JoystickWindow : public Window {
public:
    engine::Event<> JoystickTouched;

    engine::Ref<engine::RectTransform> _canvasRect;
    engine::Ref<engine::GameObject> _joystickParent;
    engine::Ref<engine::RectTransform> _joystickHandle;
    engine::Ref<engine::Camera> _cam;

    glm::vec2 tapStartPosition{0.0f};
    glm::vec2 joystickDirectionLinear{0.0f};
    bool _isConstantlyVisible = false;
    bool IsPressed = false;

    // One frame of the primary pointer; call once per frame while the joystick is enabled.
    glm::vec2 GetJoystickDirection();
    void SetConstantVisibility(bool enable);
    void ChangeJoystickVisibility(bool enable);
};

}  // namespace game
