#pragma once
// What every part of the board reads from around it: the board settings and the game's state.
// Both answer something usable without a running game (tests, tools): the default settings, and
// Preload.
#include <memory>

#include "game/flow/BoardConfig.h"
#include "game/flow/GameState.h"

namespace game::BoardContext {

// The loaded board settings, or one shared set of defaults when none are loaded.
std::shared_ptr<const BoardConfig> Settings();

// The state of the game flow; Preload without a game-flow service.
GameState State();

}  // namespace game::BoardContext
