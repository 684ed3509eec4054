/*
 * Draws the amount of a currency reward and reads both kinds of reward from settings, the base
 * class's weight first.
 */
#include "game/meta/LootboxReward.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/economy/UpgradeData.h"
#include "game/meta/LootboxRewardResult.h"

namespace game {

std::shared_ptr<LootboxRewardResult> CurrencyLootboxReward::GetRewardResult() const {
    auto result = std::make_shared<LootboxCurrencyRewardResult>();
    result->CurrencyType = CurrencyType;
    // Sorting the ends lets a range written as 20, 10 work like 10, 20.
    const int low = std::min(AmountRange.x, AmountRange.y);
    const int high = std::max(AmountRange.x, AmountRange.y);
    // The upper end is exclusive: 10 to 20 calls Range(10, 21). At INT32_MAX the + 1 would
    // overflow, so it is left out.
    result->Amount = engine::Random::Range(low, high == INT32_MAX ? high : high + 1);
    return result;
}

void CurrencyLootboxReward::Read(const engine::AssetReader& r) {
    LootboxReward::Read(r);
    r.Field("CurrencyType", CurrencyType);
    r.Field("AmountRange", AmountRange);
}

void RiggedLootboxReward::Read(const engine::AssetReader& r) {
    LootboxReward::Read(r);
    r.Field("cardData", cardData);
    r.Field("amount", amount);
}

}  // namespace game
