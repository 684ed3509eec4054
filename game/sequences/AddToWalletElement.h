/*
 * Carries a currency and an amount, fixed at construction, until Execute adds them to the wallet
 * and completes without waiting.
 */
#pragma once
#include "game/economy/CurrencyType.h"
#include "game/flow/ISequenceElement.h"

namespace game {

class AddToWalletElement : public ISequenceElement {
public:
    AddToWalletElement(CurrencyType currencyType, int amount)
        : _currencyType(currencyType), _amount(amount) {}
    engine::Task<> Execute() override;

private:
    CurrencyType _currencyType;
    int _amount;
};

}  // namespace game
