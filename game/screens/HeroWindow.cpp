#include "game/screens/HeroWindow.h"

#include <algorithm>

#include "game/core/Service.h"
#include "game/economy/UpgradeView.h"
#include "game/economy/UpgradesList.h"
#include "game/economy/UpgradesService.h"
#include "game/screens/HeroCardView.h"
#include "game/screens/HeroCollectionView.h"
#include "game/screens/HeroDetailsView.h"

namespace game {

void HeroWindow::Show() {
    Window::Show();
    // The cards are made on the first showing; each showing selects again what was selected.
    if (game::HeroCollectionView* c = HeroCollectionView.get()) c->Build(*this);
    LockSheetsOfLockedHeroes();
}

// A stat sheet's button buys whenever the purse covers the price, owned or not; a hero still
// locked must not be upgraded there. So each sheet's button (its arrow rides on it) joins its hero
// card's objects that show only while the hero is unlocked, and every redraw of that card (when it
// is made, on each wallet change, after an unlock) shows or hides it.
void HeroWindow::LockSheetsOfLockedHeroes() {
    game::HeroCollectionView* collection = HeroCollectionView.get();
    UpgradesList* sheets = heroUpgrades.get();
    if (!collection || !sheets) return;
    engine::Transform& list = sheets->transform();
    for (const auto& ref : collection->HeroCardViews()) {
        HeroCardView* card = ref.get();
        if (!card || !card->HeroData) continue;
        for (size_t i = 0; i < list.childCount(); ++i) {
            auto* sheet = list.GetChild(i)->gameObject().GetComponent<UpgradeView>();
            if (!sheet || sheet->_upgradeData != card->HeroData || !sheet->_button) continue;
            engine::Ref<engine::GameObject> buy(&sheet->_button->gameObject());
            auto& shown = card->deactivateOnLocked;
            if (std::find(shown.begin(), shown.end(), buy) == shown.end()) shown.push_back(buy);
        }
        card->SetUnlocked(Service::Upgrades().IsUnlocked(*card->HeroData));
    }
}

void HeroWindow::Close() {
    Window::Close();
    if (game::HeroDetailsView* d = HeroDetailsView.get()) d->Close();
}

}  // namespace game
