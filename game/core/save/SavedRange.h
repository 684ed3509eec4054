#pragma once
// A save file is outside input: anyone can edit it, and an older game may have written numbers
// this one cannot use. Each saveable checks its saved integers at load against what the game can
// hold and repairs a value outside with a warning, before any arithmetic sees it.
#include <cstdint>
#include <string_view>

namespace game {

class SavedRange {
public:
    // True when low <= value <= high. Otherwise logs "Saved <name> <value> of <saveable> is out
    // of range [<low>, <high>]; <repair>." as a warning and answers false.
    static bool Check(std::string_view saveable, std::string_view name, int64_t value, int64_t low,
                      int64_t high, std::string_view repair);

    // The value brought into [low, high], with the warning above when it was outside.
    static int32_t Clamp(std::string_view saveable, std::string_view name, int32_t value,
                         int32_t low, int32_t high);
};

}  // namespace game
