#pragma once
#include <typeindex>

#include "engine/resources/Asset.h"
#include "game/economy/IStat.h"
#include "game/economy/StatDisplayData.h"

namespace game {

// One stat kind's values for every level; level L is element L-1. Groups are written inline in
// settings assets by their class name, so they are assets themselves.
class IStatGroup : public engine::ScriptableObject {
public:
    // The identity of the stat kind.
    virtual std::type_index StatType() const = 0;
    virtual StatDisplayData GetDisplayedData(int level, bool onlyDelta,
                                             int targetDeltaLevel) const = 0;
    // Null, with an error in the log, for a level outside 1..MaxLevel.
    virtual const IStat* GetByLevel(int level) const = 0;
    virtual int MaxLevel() const = 0;
};

}  // namespace game
