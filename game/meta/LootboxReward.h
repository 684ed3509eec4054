#pragma once
// The rewards of a lootbox's table, written inline in its settings by class name, and what a
// drawn reward turns into.
#include <memory>

#include <glm/glm.hpp>

#include "engine/resources/AssetReader.h"
#include "game/core/tools/IWeightedElement.h"
#include "game/economy/CurrencyType.h"

namespace game {

class UpgradeData;
class LootboxRewardResult;

class LootboxReward : public engine::ScriptableObject, public IWeightedElement {
public:
    float Weight() const override { return _weight; }
    void SetWeight(float weight) { _weight = weight; }

    virtual bool CanReceive() const = 0;
    // Null for a reward that has no result of its own.
    virtual std::shared_ptr<LootboxRewardResult> GetRewardResult() const = 0;

    void Read(const engine::AssetReader& r) { r.Field("Weight", _weight); }

private:
    float _weight = 0.0f;
};

// An amount of one currency, drawn uniformly from the range, both ends included.
class CurrencyLootboxReward : public LootboxReward {
public:
    game::CurrencyType CurrencyType = game::CurrencyType::Gold;
    glm::ivec2 AmountRange{0, 0};  // minimum, maximum

    bool CanReceive() const override { return true; }
    std::shared_ptr<LootboxRewardResult> GetRewardResult() const override;

    void Read(const engine::AssetReader& r);
};

// A fixed number of cards of one upgrade definition.
class RiggedLootboxReward : public LootboxReward {
public:
    std::shared_ptr<UpgradeData> cardData;
    int amount = 0;

    bool CanReceive() const override { return true; }
    std::shared_ptr<LootboxRewardResult> GetRewardResult() const override { return nullptr; }

    void Read(const engine::AssetReader& r);
};

}  // namespace game
