#pragma once
#include "game/flow/ISequenceElement.h"

namespace game {

// Waits a number of frames, counted at the frame loop's update point.
class FramesDelayElement : public ISequenceElement {
public:
    explicit FramesDelayElement(int framesAmount) : _framesAmount(framesAmount) {}
    engine::Task<> Execute() override;

private:
    int _framesAmount;
};

}  // namespace game
