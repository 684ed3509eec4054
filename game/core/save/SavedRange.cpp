/*
 * Tests saved integers against inclusive bounds and logs a warning for one outside them; Clamp
 * works out the repaired value first and goes through Check only to report the change.
 */
#include "game/core/save/SavedRange.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace game {

bool SavedRange::Check(std::string_view saveable, std::string_view name, int64_t value, int64_t low,
                       int64_t high, std::string_view repair) {
    if (value >= low && value <= high) return true;
    engine::Debug::LogWarning(fmt::format("Saved {0} {1} of {2} is out of range [{3}, {4}]; {5}.",
                                          name, value, saveable, low, high, repair));
    return false;
}

int32_t SavedRange::Clamp(std::string_view saveable, std::string_view name, int32_t value,
                          int32_t low, int32_t high) {
    // Raising the upper bound to at least low keeps std::clamp defined when high < low: 3 with
    // bounds 0 and -1 becomes 0.
    const int32_t clamped = std::clamp(value, low, std::max(low, high));
    if (clamped != value)
        Check(saveable, name, value, low, high, fmt::format("it is repaired to {0}", clamped));
    return clamped;
}

}  // namespace game
