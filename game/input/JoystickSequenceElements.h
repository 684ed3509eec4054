#pragma once
// Sequence steps that show, hide and wait on the virtual joystick.
#include <memory>

#include "game/flow/ISequenceElement.h"

namespace game {

class JoystickEnableElement : public ISequenceElement {
public:
    engine::Task<> Execute() override;
};

class JoystickDisableElement : public ISequenceElement {
public:
    engine::Task<> Execute() override;
};

// Completes on the frame after the first press on the joystick.
class WaitForJoystickFirstTouchElement : public ISequenceElement {
public:
    engine::Task<> Execute() override;

private:
    std::shared_ptr<bool> _isActionCompleted = std::make_shared<bool>(false);
};

}  // namespace game
