/*
 * The phases the game moves through, with fixed numbers that do not follow the order of play.
 */
#pragma once
#include <cstdint>

namespace game {

enum class GameState : int32_t {
    Preload = 0,
    Lobby = 1,
    Gameplay = 2,
    Won = 3,
    Lost = 4,
    Prepare = 5,
    WaveComplete = 6
};

}  // namespace game
