#pragma once

namespace game {

// Every fighter belongs to a side; it always fights the other one.
namespace Teams {

inline constexpr int Player = 0;  // troops of the buildings, pulse nodes, buildings
inline constexpr int Enemy = 1;   // wave troops and the enemy castle

// Team 0 fights team 1; every other number fights team 0.
constexpr int Opposing(int teamId) { return teamId == Player ? Enemy : Player; }

}  // namespace Teams
}  // namespace game
