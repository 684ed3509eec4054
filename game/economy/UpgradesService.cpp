/*
 * Owns the saved upgrade level of each definition, keyed by asset name, and the names unlocked by
 * purchase. Upgrades run through here: the definition checks and pays, this class stores the level
 * and then tells the listeners. The save hooks give definitions a starting level and bring loaded
 * levels into range. Definitions come from the upgrade settings; when those aren't loaded, the
 * queries over all definitions return empty lists.
 */
#include "game/economy/UpgradesService.h"

#include <algorithm>

#include "game/core/ConfigPath.h"
#include "game/core/ConfigsData.h"
#include "game/core/ILevelProgress.h"
#include "game/core/Service.h"
#include "game/core/save/SaveService.h"
#include "game/core/save/SavedRange.h"
#include "game/economy/HeroData.h"
#include "game/economy/UpgradesConfig.h"

namespace game {
namespace {
// Null when the settings are not loaded, so callers test the result before use.
std::shared_ptr<UpgradesConfig> Config() {
    return ConfigsData::Exists() ? ConfigsData::Upgrades() : nullptr;
}
}  // namespace

UpgradesService::UpgradesService() {
    OnUpgradeLevelChanged.Add([](const UpgradeData&) {});
    RegisterSaveable();
    // Builds the troop and building indexes, which stay empty until this call.
    if (auto config = Config()) config->Initialize();
}

const SavePropertyTable& UpgradesService::SaveProperties() const {
    using namespace save_markers;
    // Both hooks below recognise the levels by the string "UpgradesLevels", so renaming the
    // property means changing it there as well.
    static const SavePropertyTable table{
        SaveProperty::Accessor<UpgradesService>("UpgradesLevels", &UpgradesService::UpgradesLevels,
                                                &UpgradesService::SetUpgradesLevels, S | I | V),
        SaveProperty::Accessor<UpgradesService>("UnlockedByPurchase",
                                                &UpgradesService::UnlockedByPurchase,
                                                &UpgradesService::SetUnlockedByPurchase, S),
    };
    return table;
}

void UpgradesService::FillInitializableProperty(const SaveProperty& property) {
    if (property.Name() == "UpgradesLevels") FillStartingLevels();
}

void UpgradesService::ValidateProperty(const SaveProperty& property) {
    if (property.Name() != "UpgradesLevels") return;
    // Must come before the loop: there operator[] would create a missing entry with level 0, while
    // a new definition has to start at 1.
    AddMissingDefinitions();
    // A definition's level is 0 (reset) up to its top level; names without a definition are
    // kept as they are and never read.
    if (auto config = Config())
        for (const auto& d : config->UpgradeDatas) {
            int& level = _upgradesLevels[d->name];
            // With a longest stat group of 5, GetMaxLevel is 4 and the limit is 5. Without groups
            // that sum is 0, and the max with 1 keeps the starting level valid.
            level = SavedRange::Clamp(SaveableName(), "UpgradesLevels[" + d->name + "]", level, 0,
                                      std::max(1, d->GetMaxLevel() + 1));
        }
}

void UpgradesService::FillStartingLevels() {
    auto config = Config();
    if (!config) return;
    for (const auto& d : config->UpgradeDatas) _upgradesLevels.emplace(d->name, 1);
}

void UpgradesService::AddMissingDefinitions() {
    auto config = Config();
    if (!config) return;
    // emplace leaves an existing entry alone, so levels already loaded survive and only absent
    // names get 1.
    for (const auto& d : config->UpgradeDatas) _upgradesLevels.emplace(d->name, 1);
}

// -1 means no entry at all, as distinct from 0, which is a level that was reset.
int UpgradesService::GetUpgradeLevel(const UpgradeData& data) const {
    auto it = _upgradesLevels.find(data.name);
    return it == _upgradesLevels.end() ? -1 : it->second;
}

std::string UpgradesService::GetUIUpgradeLevel(const UpgradeData* data) const {
    if (!data) return "";
    const int level = GetUpgradeLevel(*data);
    if (data->IsMaxLevel(level)) return "MAX";
    return std::to_string(level);
}

// The price of the step ahead: at level 2 this is the price of level 3, whereas GetCurrentCost
// gives that of level 2.
int UpgradesService::GetUpgradeCost(const UpgradeData& data) const {
    return data.GetUpgradeCost(GetUpgradeLevel(data));
}

int UpgradesService::GetCurrentCost(const UpgradeData& data) const {
    return data.GetCurrentCost(GetUpgradeLevel(data));
}

bool UpgradesService::CanUpgrade(const UpgradeData* data) const {
    if (!data) return false;
    const int level = GetUpgradeLevel(*data);
    // A definition without a saved level is not one of ours: nothing to upgrade.
    if (level < 0) return false;
    return data->CanUpgradeToNextLevel(level);
}

// The order matters: pay, store the level, notify, save. A refused payment returns before the
// level is touched, and the save comes last so that it holds both the payment and the new level.
void UpgradesService::TryUpgrade(const UpgradeData* data) {
    if (!data) return;
    auto it = _upgradesLevels.find(data->name);
    if (it == _upgradesLevels.end()) return;
    const int level = it->second;
    if (!data->CanUpgradeToNextLevel(level)) return;
    if (!data->TryUpgrade(level)) return;
    // The wallet's listeners ran inside the payment, while the level was still the old one.
    _upgradesLevels[data->name] = level + 1;
    // Listeners such as UpgradeView read the level back from this service, so it must already be
    // stored.
    OnUpgradeLevelChanged.Invoke(*data);
    SaveNow();
}

void UpgradesService::TryUpgradeToLevel(const UpgradeData* data, int targetLevel) {
    if (!data) return;
    auto it = _upgradesLevels.find(data->name);
    if (it == _upgradesLevels.end()) return;
    const int level = it->second;
    if (!data->CanUpgradeToLevel(level, targetLevel)) return;
    if (!data->TryUpgradeToLevel(level, targetLevel)) return;
    _upgradesLevels[data->name] = targetLevel;
    OnUpgradeLevelChanged.Invoke(*data);
}

// Level 0 keeps the entry but takes the definition out of GetAllUsedUpgrades; Unlock raises it to
// 1 again.
void UpgradesService::ResetUpgrade(const UpgradeData& data) {
    _upgradesLevels[data.name] = 0;
    OnUpgradeLevelChanged.Invoke(data);
}

// The result depends on the wallet as well as on progress, so it is only good for the moment of
// the call. Order follows the settings list.
std::vector<std::shared_ptr<UpgradeData>> UpgradesService::GetAllAvailableUpgrades() const {
    std::vector<std::shared_ptr<UpgradeData>> out;
    auto config = Config();
    if (!config) return out;
    const int levelNo = Service::LevelProgress().CurrentLevelNo();
    for (const auto& d : config->UpgradeDatas)
        if (d->UnlockAtLevel <= levelNo && CanUpgrade(d.get())) out.push_back(d);
    return out;
}

std::vector<std::shared_ptr<UpgradeData>> UpgradesService::GetAllUsedUpgrades() const {
    std::vector<std::shared_ptr<UpgradeData>> out;
    auto config = Config();
    if (!config) return out;
    // Leaves out both reset definitions (0) and those without an entry (-1).
    for (const auto& d : config->UpgradeDatas)
        if (GetUpgradeLevel(*d) > 0) out.push_back(d);
    return out;
}

// With UnlockAtLevel 3, level 4 unlocks outright, level 3 only once a wave above 0 has been
// reached, and level 2 only if the name was purchased.
bool UpgradesService::IsUnlocked(const UpgradeData& data) const {
    const ILevelProgress& level = Service::LevelProgress();
    const int levelNo = level.CurrentLevelNo();
    if (levelNo > data.UnlockAtLevel) return true;
    if (levelNo == data.UnlockAtLevel && level.MaxReachedWave() > 0) return true;
    return std::find(_unlockedByPurchase.begin(), _unlockedByPurchase.end(), data.name) !=
           _unlockedByPurchase.end();
}

void UpgradesService::Unlock(const UpgradeData& data) {
    // The name is added once, so unlocking again doesn't grow the saved list.
    if (std::find(_unlockedByPurchase.begin(), _unlockedByPurchase.end(), data.name) ==
        _unlockedByPurchase.end())
        _unlockedByPurchase.push_back(data.name);
    // operator[] creates a missing entry as 0, and the max lifts that, or a reset level, to 1. A
    // level of 5 stays 5.
    int& level = _upgradesLevels[data.name];
    level = std::max(level, 1);
    SaveNow();
}

void UpgradesService::UnlockHero(const HeroData& data) { Unlock(data); }

void UpgradesService::SaveNow() { Service::Save().SaveGame(SaveNames::DefaultSave); }

}  // namespace game
