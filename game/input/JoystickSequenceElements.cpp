#include "game/input/JoystickSequenceElements.h"

#include "engine/task/Scheduler.h"
#include "game/core/Service.h"
#include "game/input/JoystickService.h"

namespace game {

engine::Task<> JoystickEnableElement::Execute() {
    Service::Joystick().EnableJoystick();
    return engine::CompletedTask();
}

engine::Task<> JoystickDisableElement::Execute() {
    Service::Joystick().DisableJoystick();
    return engine::CompletedTask();
}

engine::Task<> WaitForJoystickFirstTouchElement::Execute() {
    // The flag is shared with the handler, so a handler outliving this element writes nothing
    // freed.
    auto completed = _isActionCompleted;
    *completed = false;
    auto& event = Service::Joystick().OnJoystickFirstTouch;
    auto handle = std::make_shared<engine::EventHandle>();
    *handle = event.Add([completed, handle, &event] {
        event.Remove(*handle);
        *completed = true;
    });
    co_await engine::WaitUntil([completed] { return *completed; });
}

}  // namespace game
