/*
 * Adds the stored amount to the wallet when the element runs, not when it is built.
 */
#include "game/sequences/AddToWalletElement.h"

#include "game/core/Service.h"
#include "game/economy/WalletService.h"

namespace game {

engine::Task<> AddToWalletElement::Execute() {
    Service::Wallet().Add(_currencyType, _amount);
    return engine::CompletedTask();
}

}  // namespace game
