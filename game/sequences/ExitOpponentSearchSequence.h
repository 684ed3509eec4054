#pragma once
#include "game/flow/GameSequence.h"

namespace game {

// Leaves the opponent search for the lobby.
class ExitOpponentSearchSequence : public GameSequence {
public:
    ExitOpponentSearchSequence();
};

}  // namespace game
