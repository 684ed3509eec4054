#pragma once
// A card's price button: the currency's inline sprite and the price, white and tappable while the
// wallet covers it, red and disabled while it does not or there is no price (a negative cost). It
// redraws on every wallet change.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/CurrencyType.h"

namespace game {

class CardUpgradeButton : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> costText;
    std::function<void()> OnClick;

    void Setup(CurrencyType currencyType, int cost);
    // Redraws from the stored currency and cost; the arguments are the wallet's and ignored.
    void UpdateView(CurrencyType currencyType = CurrencyType::Gold, int amount = 0);

    CurrencyType currencyType() const { return _currencyType; }
    int cost() const { return _cost; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int _cost = 0;
    CurrencyType _currencyType = CurrencyType::Coin;
    engine::EventHandle _walletHandle;
};

}  // namespace game
