#pragma once
#include "game/flow/ISequenceElement.h"

namespace game {

// Waits scaled game time: it stands still while the game is paused.
class SecondsDelayElement : public ISequenceElement {
public:
    explicit SecondsDelayElement(float seconds) : _seconds(seconds) {}
    engine::Task<> Execute() override;

private:
    float _seconds;
};

}  // namespace game
