/*
 * Fills the wallet page with one row per currency and turns the typed text into an amount for the
 * wallet. The rows and the two fixed-currency setters share one parsing path, so text that is not
 * a number is logged and adds nothing.
 */
#include "game/debug/WalletSubmenu.h"

#include <string>

#include "game/core/Service.h"
#include "game/debug/DDMInputButton.h"
#include "game/debug/DebugText.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/WalletService.h"

namespace game {
namespace {

void AddTyped(CurrencyType currency, const std::string& value) {
    if (std::optional<int> amount = DebugText::ParseInt32OrLog(value))
        Service::Wallet().Add(currency, *amount);
}

}  // namespace

void WalletSubmenu::Build(const DDMContext& context) {
    for (CurrencyType currency : kAllCurrencyTypes) {
        const int amount = Service::Wallet().GetAmountOf(currency);
        // The callback captures the currency by value, because the loop variable is gone by the
        // time the button is pressed.
        DDMInputButton::Create(context, std::string(ToString(currency)), "Add",
                               DDMInputButton::ContentType::IntegerNumber, std::to_string(amount),
                               [currency](const std::string& text) { AddTyped(currency, text); });
    }
}

void WalletSubmenu::OnSoftSet(const std::string& value) { AddTyped(CurrencyType::Gold, value); }

void WalletSubmenu::OnHardSet(const std::string& value) { AddTyped(CurrencyType::Gems, value); }

}  // namespace game
