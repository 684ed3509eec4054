#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/resources/AssetReader.h"

namespace game {

class IStatGroup;

// One row of the stat settings: the group names the kind; its values are never read.
struct StatViewData {
    std::shared_ptr<IStatGroup> StatGroup;
    std::string Name;
    std::string Icon;  // sprite name

    void Read(const engine::AssetReader& r);
};

class StatsConfig : public engine::ScriptableObject {
public:
    std::vector<StatViewData> statViewDatas;

    // The first row whose group is of exactly this class, or null.
    const StatViewData* GetStatViewData(std::type_index statGroupType) const;
    template <typename T>
    const StatViewData* GetStatViewData() const {
        return GetStatViewData(std::type_index(typeid(T)));
    }
    // The same through the loaded settings; null when they are not loaded or lack the row.
    static const StatViewData* FindStatViewData(std::type_index statGroupType);

    void Read(const engine::AssetReader& r);
};

}  // namespace game
