#pragma once
#include "game/flow/GameSequence.h"

namespace game {

// The level is won: the next level number and Won are set before the results window opens
// (its reward reads them), the wave ids are reset after it; once it closes, back to the lobby.
class WinGameSequence : public GameSequence {
public:
    WinGameSequence();
};

}  // namespace game
