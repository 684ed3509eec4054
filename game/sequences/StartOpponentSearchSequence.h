#pragma once
#include "game/flow/GameSequence.h"

namespace game {

// Leaves the lobby for the opponent search.
class StartOpponentSearchSequence : public GameSequence {
public:
    StartOpponentSearchSequence();
};

}  // namespace game
