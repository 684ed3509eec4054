/*
 * Keeps the list of upgrade definitions and sorts it into troops and buildings. Read fills the
 * list, then Initialize builds the two name-keyed indexes, and TroopDatas and BuildingDatas return
 * nothing until it has run.
 */
#include "game/economy/UpgradesConfig.h"

#include "game/economy/ActorData.h"
#include "game/economy/CellElementSO.h"

namespace game {
namespace {
template <typename T>
void PutByName(std::vector<std::pair<std::string, std::shared_ptr<T>>>& map,
               std::shared_ptr<T> value) {
    // A repeated name replaces the earlier definition but keeps its place: A, B and a second A
    // leave the second A, then B.
    for (auto& [key, v] : map) {
        if (key == value->name) {
            v = std::move(value);
            return;
        }
    }
    map.emplace_back(value->name, std::move(value));
}
}  // namespace

void UpgradesConfig::Initialize() {
    // Cleared first, so running it again after the list changes leaves no old entries.
    _troopData.clear();
    _buildinData.clear();
    for (const auto& d : UpgradeDatas) {
        // A definition of neither kind gets into no index but stays in UpgradeDatas, where
        // GetUpgradeData can still find it.
        if (auto troop = std::dynamic_pointer_cast<ActorData>(d))
            PutByName(_troopData, std::move(troop));
        else if (auto building = std::dynamic_pointer_cast<CellElementSO>(d))
            PutByName(_buildinData, std::move(building));
    }
}

std::vector<std::shared_ptr<ActorData>> UpgradesConfig::TroopDatas() const {
    std::vector<std::shared_ptr<ActorData>> out;
    for (const auto& [key, v] : _troopData) out.push_back(v);
    return out;
}

std::vector<std::shared_ptr<CellElementSO>> UpgradesConfig::BuildingDatas() const {
    std::vector<std::shared_ptr<CellElementSO>> out;
    for (const auto& [key, v] : _buildinData) out.push_back(v);
    return out;
}

// UpgradesService dereferences the entries without testing them and relies on nulls being removed
// here.
void UpgradesConfig::Read(const engine::AssetReader& r) {
    r.Field("UpgradeDatas", UpgradeDatas);
    // A null entry would stand for a definition that does not exist; drop it here.
    std::erase(UpgradeDatas, nullptr);
}

}  // namespace game
