#pragma once
#include <string>

namespace game {

// What a stat widget shows: icon (sprite name), name and value text.
struct StatDisplayData {
    std::string Icon;
    std::string Name;
    std::string Value;
};

}  // namespace game
