/*
 * Pays a currency result into the wallet and tells whether two results share a currency.
 */
#include "game/meta/LootboxRewardResult.h"

#include "game/core/Service.h"
#include "game/economy/WalletService.h"

namespace game {

void LootboxCurrencyRewardResult::Apply() { Service::Wallet().Add(CurrencyType, Amount); }

bool LootboxCurrencyRewardResult::IsDuplicate(const LootboxRewardResult* other) const {
    // The cast gives null for null or another kind of result, so both count as different.
    const auto* currency = dynamic_cast<const LootboxCurrencyRewardResult*>(other);
    return currency && currency->CurrencyType == CurrencyType;
}

}  // namespace game
