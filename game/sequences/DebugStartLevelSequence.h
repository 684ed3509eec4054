#pragma once
#include "game/flow/GameSequence.h"

namespace game {

// Restarts the level in play from its template, in whatever state the game is.
class DebugStartLevelSequence : public GameSequence {
public:
    DebugStartLevelSequence();
};

}  // namespace game
