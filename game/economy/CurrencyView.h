#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/CurrencyType.h"

namespace game {

// Shows one currency's amount, refreshed on every change of that kind and when enabled.
class CurrencyView : public engine::Component {
public:
    engine::Ref<engine::RectTransform> FlyingCurrencyTarget() const { return flyingCurrencyTarget; }

    // Wiring, as the template sets it up.
    CurrencyType _currencyType = CurrencyType::Gold;
    std::string _amountFormat = "{0}";
    engine::Ref<engine::Text> _amountText;
    engine::Ref<engine::Image> _iconImage;
    engine::Ref<engine::RectTransform> flyingCurrencyTarget;

    void ListenOnChanged(CurrencyType currencyType, int currentAmount);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::EventHandle _onChanged;
};

}  // namespace game
