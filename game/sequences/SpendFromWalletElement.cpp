/*
 * Drops the wallet's answer, so the steps after it run whether or not the amount was paid.
 */
#include "game/sequences/SpendFromWalletElement.h"

#include "game/core/Service.h"
#include "game/economy/WalletService.h"

namespace game {

engine::Task<> SpendFromWalletElement::Execute() {
    (void)Service::Wallet().TrySpend(_currencyType, _amount);
    return engine::CompletedTask();
}

}  // namespace game
