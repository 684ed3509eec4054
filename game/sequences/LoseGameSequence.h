#pragma once
#include "game/flow/GameSequence.h"

namespace game {

// The level is lost: the level number and the per-run currencies stay; the board save and the
// wave id are cleared; once the results window closes, back to the lobby.
class LoseGameSequence : public GameSequence {
public:
    LoseGameSequence();
};

}  // namespace game
