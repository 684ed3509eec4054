#pragma once
// The lobby's bar of gold and gem counters; also where the fuller fly-in sends those two
// currencies.
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/CurrencyView.h"
#include "game/ui/Window.h"

namespace game {

class ResourcesWindow : public Window {
public:
    engine::Ref<CurrencyView> _coinsIndicator;
    engine::Ref<CurrencyView> _gemsIndicator;

    // The gems counter for Gems, the coins counter for Gold, null otherwise (or when it is gone).
    CurrencyView* GetCurrencyIndicator(CurrencyType currency) const;
    // That counter's fly-in target, or null.
    engine::RectTransform* GetFlyingCurrencyTarget(CurrencyType currency) const;
};

}  // namespace game
