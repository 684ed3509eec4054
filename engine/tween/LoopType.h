#pragma once
#include <cstdint>

namespace engine {

// How a looping tween repeats: from the start again, back and forth, or onward from where the
// previous loop ended (each loop adds the tween's change once more).
enum class LoopType : uint8_t { Restart, Yoyo, Incremental };

}  // namespace engine
