#pragma once
// What a quest asks for and what it pays. Targets are written inline in the quest settings by
// their class name ("$type").
#include <any>
#include <string>

#include "engine/resources/AssetReader.h"
#include "game/economy/CurrencyType.h"
#include "game/meta/Difficulty.h"

namespace game {

class QuestTarget : public engine::ScriptableObject {
public:
    int variantIndex = 0;     // its place in its definition's TargetVariants
    std::string Description;  // one placeholder for the target progress
    game::CurrencyType CurrencyType = game::CurrencyType::Gold;
    int RewardAmount = 0;
    game::Difficulty Difficulty = game::Difficulty::Easy;

    virtual int TargetProgress() const = 0;
    virtual bool IsConditionMet(const std::any& item) const = 0;

    void Read(const engine::AssetReader& r);
};

// A count to reach.
class AmountTarget : public QuestTarget {
public:
    int Amount = 0;

    int TargetProgress() const override { return Amount; }
    bool IsConditionMet(const std::any&) const override { return true; }

    void Read(const engine::AssetReader& r) {
        QuestTarget::Read(r);
        r.Field("Amount", Amount);
    }
};

}  // namespace game
