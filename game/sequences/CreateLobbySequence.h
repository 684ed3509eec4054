#pragma once
#include "game/flow/GameSequence.h"

namespace game {

// The lobby: the main camera, the home and resources windows, then the Lobby state.
class CreateLobbySequence : public GameSequence {
public:
    CreateLobbySequence();
};

}  // namespace game
