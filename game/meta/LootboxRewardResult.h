#pragma once
// What an opened box pays: results of the same currency merge into one.
#include "game/economy/CurrencyType.h"

namespace game {

class LootboxRewardResult {
public:
    virtual ~LootboxRewardResult() = default;
    int Amount = 0;

    virtual void Apply() = 0;
    virtual bool IsDuplicate(const LootboxRewardResult* other) const = 0;
};

class LootboxCurrencyRewardResult : public LootboxRewardResult {
public:
    game::CurrencyType CurrencyType = game::CurrencyType::Gold;

    // Adds the amount to the wallet.
    void Apply() override;
    bool IsDuplicate(const LootboxRewardResult* other) const override;
};

}  // namespace game
