#pragma once
#include "game/economy/CurrencyType.h"
#include "game/flow/ISequenceElement.h"

namespace game {

// Spends if the wallet can pay; a refused spend is not a failure of the step.
class SpendFromWalletElement : public ISequenceElement {
public:
    SpendFromWalletElement(CurrencyType currencyType, int amount)
        : _currencyType(currencyType), _amount(amount) {}
    engine::Task<> Execute() override;

private:
    CurrencyType _currencyType;
    int _amount;
};

}  // namespace game
