#pragma once
#include "game/flow/GameSequence.h"

namespace game {

// Takes the lobby's windows away.
class CloseLobbySequence : public GameSequence {
public:
    CloseLobbySequence();
};

}  // namespace game
