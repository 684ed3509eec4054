#pragma once
#include "game/economy/StatApplyType.h"
#include "game/economy/StatDisplayData.h"

namespace game {

struct StatViewData;

// One level's value of one stat kind.
class IStat {
public:
    virtual ~IStat() = default;
    virtual game::StatApplyType StatApplyType() const = 0;
    // The value, or with a target of the same kind the gain from this stat to the target.
    virtual StatDisplayData GetDisplayedData(const IStat* targetStat,
                                             const StatViewData* statViewData) const = 0;
    // 0 for none or another kind; else the three-way comparison of the values.
    virtual int CompareTo(const IStat* other) const = 0;
};

}  // namespace game
