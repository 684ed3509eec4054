/*
 * Loads a lootbox kind's settings by field name and adds up the cards it can promise.
 */
#include "game/meta/LootboxConfig.h"


namespace game {

int LootboxConfig::MaxPossibleCardsCount() const {
    int count = 0;
    // Only rigged rewards count, null entries aside: amounts 3, 5 and a null give 8.
    for (const auto& rigged : RiggedLootboxRewards)
        if (rigged) count += rigged->amount;
    return count;
}

void LootboxConfig::Read(const engine::AssetReader& r) {
    r.Field("Weight", _weight);
    r.Field("Rarity", Rarity);
    r.Field("UIName", UIName);
    r.Field("Icon", Icon);
    r.Field("UnlockDurationInSeconds", UnlockDurationInSeconds);
    r.Field("RewardsCount", RewardsCount);
    r.Field("CoinsReward", CoinsReward);
    r.Field("Rewards", Rewards);
    r.Field("RiggedLootboxRewards", RiggedLootboxRewards);
}

}  // namespace game
