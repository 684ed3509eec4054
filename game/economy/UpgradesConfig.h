#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/AssetReader.h"
#include "game/economy/UpgradeData.h"

namespace game {

class ActorData;
class CellElementSO;

// Every definition that has a saved upgrade level.
class UpgradesConfig : public engine::ScriptableObject {
public:
    std::vector<std::shared_ptr<UpgradeData>> UpgradeDatas;

    // Indexes the troops and buildings by asset name, in list order.
    void Initialize();
    std::vector<std::shared_ptr<ActorData>> TroopDatas() const;
    std::vector<std::shared_ptr<CellElementSO>> BuildingDatas() const;

    template <typename T>
    std::shared_ptr<T> GetUpgradeData() const {
        for (const auto& d : UpgradeDatas)
            if (auto t = std::dynamic_pointer_cast<T>(d)) return t;
        return nullptr;
    }

    void Read(const engine::AssetReader& r);

private:
    // Insertion order kept: the home screen and the shop list them as authored.
    std::vector<std::pair<std::string, std::shared_ptr<ActorData>>> _troopData;
    std::vector<std::pair<std::string, std::shared_ptr<CellElementSO>>> _buildinData;
};

}  // namespace game
