#pragma once
// The lobby's bar of currency counters (its template shows coins and gems); also where the fuller
// fly-in sends gold and gems.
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
