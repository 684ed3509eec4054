#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "game/core/IService.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/Wallet.h"

namespace game {

// The player's currencies and the events of every change. The wallet never saves by itself:
// callers save when their own flow says so.
class WalletService : public IService {
public:
    WalletService();

    void OnUpdate() override {}
    void DeInit() override {}

    engine::Event<CurrencyType, int> OnChanged;  // (kind, new total)
    engine::Event<CurrencyType, int> OnAdded;    // (kind, amount added)
    engine::Event<CurrencyType, int> OnSpent;    // (kind, amount spent)

    const std::shared_ptr<Wallet>& CurrentWallet() const { return _currentWallet; }

    // The only change that takes a negative amount (the debug wallet page lowers amounts with it).
    // Totals stop at the ends of the 32-bit range instead of wrapping.
    void Add(CurrencyType currencyType, int amount);
    // A negative price is refused: spending must never pay the player.
    bool CanSpend(CurrencyType currencyType, int amount) const;
    bool TrySpend(CurrencyType currencyType, int amount);
    int GetAmountOf(CurrencyType currencyType) const;
    // Gold, Wood and Crystal back to their starting amounts, silently.
    void SetInitialWalletSetup();

private:
    std::shared_ptr<Wallet> _currentWallet;
};

}  // namespace game
