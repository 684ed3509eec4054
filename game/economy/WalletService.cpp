/*
 * Changes the wallet's amounts and announces each addition or payment. Both compute the new total
 * in 64 bits, clamp it to the int range, store it, and only then raise the specific event followed
 * by OnChanged, so handlers that query the service already see the new total. Resetting to the
 * starting amounts writes to the wallet directly and raises nothing.
 */
#include "game/economy/WalletService.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/core/ConfigsData.h"
#include "game/economy/WalletConfig.h"

namespace game {
namespace {
int Saturate(int64_t v) {
    return static_cast<int>(
        std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

WalletService::WalletService() : _currentWallet(std::make_shared<Wallet>()) {
    // Never empty, so raising needs no check.
    OnChanged.Add([](CurrencyType, int) {});
    OnAdded.Add([](CurrencyType, int) {});
    OnSpent.Add([](CurrencyType, int) {});
}

void WalletService::Add(CurrencyType currencyType, int amount) {
    // Widening one operand before the addition prevents int overflow: 2147483000 + 1000 ends at
    // 2147483647.
    const int total = Saturate(static_cast<int64_t>(_currentWallet->Get(currencyType)) + amount);
    _currentWallet->Set(currencyType, total);
    // Handlers get the requested amount, which is larger than the real change when the total was
    // clamped.
    OnAdded.Invoke(currencyType, amount);
    OnChanged.Invoke(currencyType, total);
}

bool WalletService::CanSpend(CurrencyType currencyType, int amount) const {
    // A price of 0 passes only while the held amount is not negative.
    return amount >= 0 && _currentWallet->Get(currencyType) >= amount;
}

bool WalletService::TrySpend(CurrencyType currencyType, int amount) {
    // A refused payment leaves the total as it was and raises no event.
    if (!CanSpend(currencyType, amount)) return false;
    // amount is at most what is held, so the difference stays in range even for negative totals.
    const int total = Saturate(static_cast<int64_t>(_currentWallet->Get(currencyType)) - amount);
    _currentWallet->Set(currencyType, total);
    OnSpent.Invoke(currencyType, amount);
    OnChanged.Invoke(currencyType, total);
    return true;
}

int WalletService::GetAmountOf(CurrencyType currencyType) const {
    return _currentWallet->Get(currencyType);
}

void WalletService::SetInitialWalletSetup() {
    std::shared_ptr<WalletConfig> config = ConfigsData::Exists() ? ConfigsData::Wallet() : nullptr;
    // Other kinds keep their current amounts. Set overwrites, unlike the emplace with which the
    // wallet fills its own starting amounts.
    for (CurrencyType type : {CurrencyType::Gold, CurrencyType::Wood, CurrencyType::Crystal}) {
        const CurrencyData* row = config ? config->GetCurrencyData(type) : nullptr;
        _currentWallet->Set(type, row ? row->InitialValue : 0);
    }
}

}  // namespace game
