#pragma once
#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/IService.h"
#include "game/input/JoystickWindow.h"

namespace game {

// The virtual joystick: shown and hidden by the tutorial; each enabled frame it turns the drag
// into a direction relative to the camera's yaw.
class JoystickService : public IService {
public:
    JoystickService();

    engine::Event<> OnJoystickFirstTouch;
    glm::vec2 JoystickDirection{0.0f};
    bool IsEnabled = false;

    bool IsPressed() const;
    void EnableJoystick();
    void DisableJoystick();

    void OnUpdate() override;
    void DeInit() override {}

    JoystickWindow* Window() const { return _joystickWindow.get(); }

private:
    void FirstTouchListener();

    engine::Ref<JoystickWindow> _joystickWindow;
    engine::EventHandle _firstTouchHandle;
};

}  // namespace game
