/*
 * Maps a stat group's class to the name and icon shown for it, through rows read from the stat
 * settings.
 */
#include "game/economy/StatsConfig.h"

#include <typeinfo>

#include "game/core/ConfigsData.h"
#include "game/economy/IStatGroup.h"

namespace game {

void StatViewData::Read(const engine::AssetReader& r) {
    r.Field("StatGroup", StatGroup);
    r.Field("Name", Name);
    r.Field("Icon", Icon);
}

const StatViewData* StatsConfig::GetStatViewData(std::type_index statGroupType) const {
    for (const auto& row : statViewDatas) {
        // typeid on the dereferenced group gives its real class, so base classes don't match. The
        // null test comes first because typeid through a null pointer throws.
        if (row.StatGroup && std::type_index(typeid(*row.StatGroup)) == statGroupType) return &row;
    }
    return nullptr;
}

// The row belongs to the settings object and is valid only as long as that object keeps it.
const StatViewData* StatsConfig::FindStatViewData(std::type_index statGroupType) {
    if (!ConfigsData::Exists()) return nullptr;
    auto config = ConfigsData::StatsConfig();
    return config ? config->GetStatViewData(statGroupType) : nullptr;
}

void StatsConfig::Read(const engine::AssetReader& r) { r.Field("statViewDatas", statViewDatas); }

}  // namespace game
