#pragma once
#include <cstdint>

namespace game {

// A hole is a layout position without ground: never interactive, never locked, never filled.
enum class CellState : int32_t { Empty = 0, Filled = 1, Hole = 2 };

inline bool IsCellState(int32_t value) { return value >= 0 && value <= 2; }

}  // namespace game
