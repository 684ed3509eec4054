#pragma once
// One kind of lootbox ("Configs/Lootboxes/<name>"): its weight among the kinds, looks, unlocking
// time and reward table.
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/AssetReader.h"
#include "game/core/tools/IWeightedElement.h"
#include "game/economy/ItemRarity.h"
#include "game/meta/LootboxReward.h"

namespace game {

class LootboxConfig : public engine::ScriptableObject, public IWeightedElement {
public:
    ItemRarity Rarity = ItemRarity::Common;
    std::string UIName;
    std::string Icon;  // sprite name
    int UnlockDurationInSeconds = 0;
    int RewardsCount = 0;
    std::shared_ptr<CurrencyLootboxReward> CoinsReward;  // always added when set
    std::vector<std::shared_ptr<LootboxReward>> Rewards;
    std::vector<std::shared_ptr<RiggedLootboxReward>> RiggedLootboxRewards;

    float Weight() const override { return _weight; }
    void SetWeight(float weight) { _weight = weight; }
    int MaxPossibleCardsCount() const;

    void Read(const engine::AssetReader& r);

private:
    float _weight = 0.0f;
};

}  // namespace game
