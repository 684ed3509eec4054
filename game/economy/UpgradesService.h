#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/ConfigsData.h"
#include "game/core/IService.h"
#include "game/core/save/ISaveable.h"
#include "game/economy/UpgradeData.h"
#include "game/economy/UpgradesConfig.h"

namespace game {

class HeroData;

// The player's upgrade level of every definition, keyed by the definition's asset name.
class UpgradesService : public IService, public ISaveable {
public:
    using Levels = std::map<std::string, int>;

    UpgradesService();

    void OnUpdate() override {}
    void DeInit() override {}

    std::string SaveableName() const override { return "UpgradesService"; }
    const SavePropertyTable& SaveProperties() const override;
    void FillInitializableProperty(const SaveProperty& property) override;
    void ValidateProperty(const SaveProperty& property) override;

    engine::Event<const UpgradeData&> OnUpgradeLevelChanged;

    const Levels& UpgradesLevels() const { return _upgradesLevels; }
    void SetUpgradesLevels(Levels value) { _upgradesLevels = std::move(value); }
    // Definitions bought before the game's progress unlocked them (a hero card's unlock), by
    // asset name: they stay owned whatever the progress says.
    const std::vector<std::string>& UnlockedByPurchase() const { return _unlockedByPurchase; }
    void SetUnlockedByPurchase(std::vector<std::string> value) {
        _unlockedByPurchase = std::move(value);
    }

    // -1 for a definition without a saved level.
    int GetUpgradeLevel(const UpgradeData& data) const;
    std::string GetUIUpgradeLevel(const UpgradeData* data) const;
    int GetUpgradeCost(const UpgradeData& data) const;
    int GetCurrentCost(const UpgradeData& data) const;
    bool CanUpgrade(const UpgradeData* data) const;
    // Pays, raises the level by one, raises OnUpgradeLevelChanged and saves.
    void TryUpgrade(const UpgradeData* data);
    void TryUpgradeToLevel(const UpgradeData* data, int targetLevel);
    void ResetUpgrade(const UpgradeData& data);
    std::vector<std::shared_ptr<UpgradeData>> GetAllAvailableUpgrades() const;
    std::vector<std::shared_ptr<UpgradeData>> GetAllUsedUpgrades() const;
    // Owned: past the unlock level, at it once a wave was completed, or bought by Unlock.
    bool IsUnlocked(const UpgradeData& data) const;
    // Records the purchase and brings the level to at least 1 (an upgraded level stays), then
    // saves. The caller takes the payment only while IsUnlocked is false.
    void Unlock(const UpgradeData& data);
    void UnlockHero(const HeroData& data);

    // The same operations for the first definition of UpgradesConfig that is a T. Without one:
    // no upgrade, a cost of -1 (no next price) and nothing happens.
    template <typename T>
    bool CanUpgrade() const {
        return CanUpgrade(FirstDefinition<T>().get());
    }
    template <typename T>
    int GetUpgradeCost() const {
        const std::shared_ptr<T> data = FirstDefinition<T>();
        return data ? GetUpgradeCost(*data) : -1;
    }
    template <typename T>
    void TryUpgrade() {
        TryUpgrade(FirstDefinition<T>().get());
    }

    // Missing from the save: every definition at level 1.
    void FillStartingLevels();
    // After loading: definitions the save lacks start at level 1.
    void AddMissingDefinitions();

private:
    template <typename T>
    static std::shared_ptr<T> FirstDefinition() {
        const std::shared_ptr<UpgradesConfig> config =
            ConfigsData::Exists() ? ConfigsData::Upgrades() : nullptr;
        return config ? config->GetUpgradeData<T>() : nullptr;
    }
    void SaveNow();

    Levels _upgradesLevels;
    std::vector<std::string> _unlockedByPurchase;
};

}  // namespace game
