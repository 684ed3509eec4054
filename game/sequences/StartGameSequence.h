#pragma once
#include "game/flow/GameSequence.h"

namespace game {

// Starts the level in play. Every element completes at once, so the whole sequence runs
// inside the call that starts it: the state is Prepare before the new level group's first frame.
class StartGameSequence : public GameSequence {
public:
    StartGameSequence();
};

}  // namespace game
