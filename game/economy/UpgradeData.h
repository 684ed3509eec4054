#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/AssetReader.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/IStat.h"
#include "game/economy/IStatGroup.h"

namespace game {

// The base of every upgradeable definition (troops, heroes, board buildings). Its asset name keys
// the saved upgrade level.
class UpgradeData : public engine::ScriptableObject {
public:
    std::string DisplayedName;
    int UnlockAtLevel = 1;
    std::vector<std::shared_ptr<IStatGroup>> Stats;

    const std::string& Icon() const { return _icon; }
    CurrencyType PriceType() const { return _priceType; }
    const std::vector<int>& Prices() const { return _prices; }
    void SetPrices(std::vector<int> prices) { _prices = std::move(prices); }
    void SetPriceType(CurrencyType type) { _priceType = type; }

    // The price of level currentLevel: 0 (with a warning) when no prices are set, -1 when the
    // list is too short.
    int GetCurrentCost(int currentLevel) const { return CostOfLevel(currentLevel); }
    // The price of the step to the next level. A saved level at the top of the int range (a
    // damaged save) has no next level: -1.
    int GetUpgradeCost(int currentLevel) const {
        return CostOfLevel(static_cast<int64_t>(currentLevel) + 1);
    }

    // A price list too short for the next level (-1) refuses the upgrade: it must never be paid.
    virtual bool CanUpgradeToNextLevel(int currentLevel) const;
    bool TryUpgrade(int currentLevel) const;
    virtual bool CanUpgradeToLevel(int currentLevel, int targetLevel) const;
    bool TryUpgradeToLevel(int currentLevel, int targetLevel) const;
    // currentLevel at or beyond the longest stat group.
    virtual bool IsMaxLevel(int currentLevel) const;
    // The highest level that still has a next level.
    virtual int GetMaxLevel() const;
    virtual void OnUpgradeFunction(int prevLevel, int newLevel) {
        (void)prevLevel;
        (void)newLevel;
    }

    std::vector<const IStat*> GetStats(int level) const;
    std::vector<const IStat*> GetCurrentStats() const;
    std::vector<std::string> GetUIValues(int currentLevel) const;
    // Authoring helper: prices from the initial price, increment and count.
    void FillPrices();

    void Read(const engine::AssetReader& r);

private:
    int CostOfLevel(int64_t level) const;
    int LongestStatGroup() const;

    std::string _icon;
    CurrencyType _priceType = CurrencyType::Gold;
    int _initialPrice = 0;
    int _increment = 0;
    int _pricesCount = 0;
    std::vector<int> _prices;
};

}  // namespace game
