#pragma once
#include <cstdint>

namespace game {

// How a cell's pulse-flash sprite scales.
enum class FlashScaleMode : int32_t { DoNotScale = 0, ScaleUp = 1, ScaleDown = 2 };

}  // namespace game
