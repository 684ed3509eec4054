#pragma once
#include <string>

namespace game {

// The game keeps all progress in one save.
struct SaveNames {
    static inline const std::string DefaultSave = "DefaultSave";
};

}  // namespace game
