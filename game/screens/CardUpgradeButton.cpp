/*
 * Keeps a price button in step with the wallet: Setup stores a price and redraws, wallet changes
 * redraw from that stored pair, and taps go on to OnClick.
 */
#include "game/screens/CardUpgradeButton.h"

#include "game/core/Service.h"
#include "game/economy/PriceText.h"
#include "game/economy/WalletService.h"

namespace game {

void CardUpgradeButton::Awake() {
    if (engine::Button* b = button.get())
        b->onClick.AddListener(
            [this] {
                // Read at tap time, so the handler may be set after Awake; calling an empty
                // std::function would throw.
                if (OnClick) OnClick();
            },
            this);
    engine::Ref<CardUpgradeButton> self(this);
    _walletHandle = Service::Wallet().OnChanged.Add(
        [self](CurrencyType type, int amount) {
            if (CardUpgradeButton* v = self.get()) v->UpdateView(type, amount);
        },
        this);
}

void CardUpgradeButton::OnDestroy() {
    if (engine::Button* b = button.get()) b->onClick.RemoveOwner(this);
    // TryGet may give null, in which case there is no wallet event to leave.
    if (auto* wallet = Service::TryGet<WalletService>()) wallet->OnChanged.RemoveOwner(this);
    _walletHandle = {};
}

void CardUpgradeButton::Setup(CurrencyType currencyType, int cost) {
    _currencyType = currencyType;
    _cost = cost;
    UpdateView();
}

// With a cost of 50, a balance of 49 disables the button and 50 enables it; a cost of 0 passes at
// balance 0.
void CardUpgradeButton::UpdateView(CurrencyType, int) {
    // A negative cost is no price (a level past the price list): that step cannot be bought.
    const bool affordable = _cost >= 0 && Service::Wallet().GetAmountOf(_currencyType) >= _cost;
    if (engine::Text* t = costText.get()) {
        t->SetText(PriceText::SpriteThenAmount(_currencyType, _cost));
        t->SetColor(affordable ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0, 0, 1});
    }
    if (engine::Button* b = button.get()) b->SetInteractable(affordable);
}

}  // namespace game
