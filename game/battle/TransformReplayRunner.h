#pragma once
#include "game/battle/BaseReplayRunner.h"

namespace game::idle {

// Replays a recorded movement on its own transform.
class TransformReplayRunner : public BaseReplayRunner {
protected:
    void ApplyReplayFrame(const TransformFrame& frame) override;
};

}  // namespace game::idle
