#pragma once
#include <optional>

#include "game/core/save/SaveData.h"

namespace game {

class ISaveable;

// Building a saveable's container from its property table, and applying one back.
class SaveExtension {
public:
    // A new container with a copy of every saved property, in declared order; none for no object.
    static std::optional<SaveData> GetSaveData(const ISaveable* saveable);
    // Applies a container (none allowed: every property is then missing); nothing for no object.
    static void SetFromSaveData(ISaveable* saveable, const SaveData* saveData);
};

}  // namespace game
