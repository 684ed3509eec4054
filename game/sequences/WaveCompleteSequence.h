#pragma once
#include "game/flow/GameSequence.h"

namespace game {

// Between two waves: the next wave id is saved at once, so a restart during the pause
// resumes at the next wave; after the pause the state returns to Prepare.
class WaveCompleteSequence : public GameSequence {
public:
    WaveCompleteSequence();
};

}  // namespace game
