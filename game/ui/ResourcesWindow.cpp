/*
 * Maps a currency to its counter in the bar, and from there to the point flying icons head for;
 * currencies without a counter and missing views give null.
 */
#include "game/ui/ResourcesWindow.h"

namespace game {

CurrencyView* ResourcesWindow::GetCurrencyIndicator(CurrencyType currency) const {
    switch (currency) {
        case CurrencyType::Gems:
            return _gemsIndicator.get();
        case CurrencyType::Gold:
            return _coinsIndicator.get();
        default:
            return nullptr;
    }
}

engine::RectTransform* ResourcesWindow::GetFlyingCurrencyTarget(CurrencyType currency) const {
    CurrencyView* view = GetCurrencyIndicator(currency);
    return view ? view->FlyingCurrencyTarget().get() : nullptr;
}

}  // namespace game
