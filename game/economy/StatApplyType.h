#pragma once
#include <cstdint>

namespace game {

// Whether a stat scales a base value or is added to it.
enum class StatApplyType : int32_t { Multiply = 0, Add = 1 };

}  // namespace game
