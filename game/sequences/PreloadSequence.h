#pragma once
#include "game/flow/GameSequence.h"

namespace game {

// Boot: the loading screen, the clock, the app settings and the save; the game scene; the
// cameras; then into the level or the lobby.
class PreloadSequence : public GameSequence {
public:
    PreloadSequence();
};

}  // namespace game
