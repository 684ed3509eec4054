/*
 * Answers what an upgrade costs, whether it can be paid for and which stats a level gives. The
 * current level is always passed in or asked of UpgradesService; the definition itself stores
 * none. The price list and the stat groups are independent: the groups decide where the top level
 * is, the prices what a step costs. Paying goes through WalletService, and the caller records the
 * new level afterwards.
 */
#include "game/economy/UpgradeData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "game/core/Service.h"
#include "game/economy/UpgradesService.h"
#include "game/economy/WalletService.h"

namespace game {

int UpgradeData::CostOfLevel(int64_t level) const {
    if (_prices.empty()) {
        engine::Debug::LogWarning("Prices for " + name + " are not set up");
        return 0;
    }
    // Levels count from 1: with prices 100, 150, 200, level 2 costs 150 and levels 0 and 4 give
    // -1. Testing for less than 1 first keeps negative levels out of the unsigned cast.
    if (level < 1 || static_cast<uint64_t>(level) > _prices.size()) return -1;
    return _prices[static_cast<size_t>(level - 1)];
}

// Groups of 3 and 5 levels give 5, so a shorter group can be asked for levels it doesn't have.
// Without groups the result is 0.
int UpgradeData::LongestStatGroup() const {
    int longest = 0;
    for (const auto& g : Stats)
        if (g) longest = std::max(longest, g->MaxLevel());
    return longest;
}

bool UpgradeData::IsMaxLevel(int currentLevel) const { return currentLevel >= LongestStatGroup(); }

// With a longest group of 5 this is 4, while IsMaxLevel turns true at 5. Without groups it is -1.
int UpgradeData::GetMaxLevel() const { return LongestStatGroup() - 1; }

// The top level is tested before the price, so a finished upgrade neither logs a price warning nor
// asks the wallet.
bool UpgradeData::CanUpgradeToNextLevel(int currentLevel) const {
    if (IsMaxLevel(currentLevel)) return false;
    const int cost = GetUpgradeCost(currentLevel);
    if (cost < 0) return false;
    return Service::Wallet().CanSpend(PriceType(), cost);
}

// Only takes the payment. On true the caller must store the new level itself, as
// UpgradesService::TryUpgrade does.
bool UpgradeData::TryUpgrade(int currentLevel) const {
    if (!CanUpgradeToNextLevel(currentLevel)) return false;
    return Service::Wallet().TrySpend(PriceType(), GetUpgradeCost(currentLevel));
}

bool UpgradeData::CanUpgradeToLevel(int currentLevel, int targetLevel) const {
    if (currentLevel >= targetLevel || IsMaxLevel(targetLevel)) return false;
    const int cost = GetUpgradeCost(targetLevel);
    if (cost < 0) return false;
    return Service::Wallet().CanSpend(PriceType(), cost);
}

bool UpgradeData::TryUpgradeToLevel(int currentLevel, int targetLevel) const {
    if (!CanUpgradeToLevel(currentLevel, targetLevel)) return false;
    const int cost = GetCurrentCost(targetLevel);
    if (cost < 0) return false;
    return Service::Wallet().TrySpend(PriceType(), cost);
}

// Keeps one entry per element of Stats, with null for a missing group, so indexes line up with
// Stats. The stats stay owned by their groups.
std::vector<const IStat*> UpgradeData::GetStats(int level) const {
    std::vector<const IStat*> out;
    out.reserve(Stats.size());
    for (const auto& g : Stats) out.push_back(g ? g->GetByLevel(level) : nullptr);
    return out;
}

std::vector<const IStat*> UpgradeData::GetCurrentStats() const {
    return GetStats(Service::Upgrades().GetUpgradeLevel(*this));
}

// Below the top level each text is the gain of the next step: max HP of 100 at level 1 and 120 at
// level 2 gives 20% at level 1. At the top it is the value itself. Null groups are skipped, so
// indexes may not match Stats.
std::vector<std::string> UpgradeData::GetUIValues(int currentLevel) const {
    std::vector<std::string> out;
    const bool delta = !IsMaxLevel(currentLevel);
    for (const auto& g : Stats) {
        if (!g) continue;
        StatDisplayData d = g->GetDisplayedData(currentLevel, delta, currentLevel);
        out.push_back(d.Name + d.Value);
    }
    return out;
}

// Replaces the list: initial price 100, increment 50 and count 3 give 100, 150, 200. A count of
// zero or less leaves it empty.
void UpgradeData::FillPrices() {
    _prices.clear();
    for (int i = 0; i < _pricesCount; ++i) {
        // The product of two ints fits in 64 bits, so a steep increment ends at the int limit
        // instead of wrapping round.
        const int64_t p =
            static_cast<int64_t>(_initialPrice) + static_cast<int64_t>(i) * _increment;
        _prices.push_back(static_cast<int>(std::clamp<int64_t>(p, std::numeric_limits<int>::min(),
                                                               std::numeric_limits<int>::max())));
    }
}

void UpgradeData::Read(const engine::AssetReader& r) {
    r.Field("DisplayedName", DisplayedName);
    r.Field("UnlockAtLevel", UnlockAtLevel);
    r.Field("_icon", _icon);
    r.Field("_priceType", _priceType);
    r.Field("_initialPrice", _initialPrice);
    r.Field("_increment", _increment);
    r.Field("_pricesCount", _pricesCount);
    // The list is taken as stored; reading the three fields above doesn't rebuild it, only
    // FillPrices does.
    r.Field("_prices", _prices);
    r.Field("Stats", Stats);
}

}  // namespace game
