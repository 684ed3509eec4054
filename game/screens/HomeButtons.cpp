/*
 * Ties the home tabs to their windows: selecting a tab creates its window through the UI service,
 * deselecting it closes that window again. The actions are run by the base class's UpdateState,
 * not by the click itself. The shop tab also keeps a badge, worked out at start, on wallet changes
 * and on deselection.
 */
#include "game/screens/HomeButtons.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/economy/ActorData.h"
#include "game/economy/UpgradesConfig.h"
#include "game/economy/UpgradesService.h"
#include "game/economy/WalletService.h"
#include "game/screens/HeroWindow.h"
#include "game/screens/MenuWindow.h"
#include "game/screens/TroopUpgradeWindow.h"
#include "game/ui/UIService.h"

namespace game {

void MenuHomeButton::OnSelectAction() {
    Service::UI().CreateWindow<MenuWindow>(WindowGroup::Default);
}

void MenuHomeButton::OnDeSelectAction() { Service::UI().TryClose<MenuWindow>(); }

void TroopShopButton::Start() {
    CheckBadgeStatus();
    engine::Ref<TroopShopButton> self(this);
    _walletHandle = Service::Wallet().OnChanged.Add(
        [self](CurrencyType, int) {
            // While the tab is selected its badge stays hidden, so wallet changes are ignored;
            // deselecting works it out afresh.
            if (auto* tab = self.get())
                if (!tab->IsSelected()) tab->CheckBadgeStatus();
        },
        this);
}

void TroopShopButton::OnDestroy() {
    // The handle is empty if Start never ran. The wallet lookup can throw when that service is
    // already gone, and catching this lets the base class still remove its click listener.
    if (_walletHandle && Service::Exists()) {
        try {
            Service::Wallet().OnChanged.RemoveOwner(this);
        } catch (const KeyNotFoundException&) {
        }
    }
    HomeScreenButtonBase::OnDestroy();
}

void TroopShopButton::OnSelectAction() {
    Service::UI().CreateWindow<TroopUpgradeWindow>(WindowGroup::Default);
    if (engine::GameObject* b = badge.get()) b->SetActive(false);
}

void TroopShopButton::OnDeSelectAction() {
    Service::UI().TryClose<TroopUpgradeWindow>();
    CheckBadgeStatus();
}

void HeroMenuButton::OnSelectAction() {
    Service::UI().CreateWindow<HeroWindow>(WindowGroup::Default);
}

void HeroMenuButton::OnDeSelectAction() { Service::UI().TryClose<HeroWindow>(); }

void TroopShopButton::CheckBadgeStatus() {
    engine::GameObject* b = badge.get();
    if (!b) return;
    bool any = false;
    // Without a config the badge is hidden. The loop stops at the first troop that is both
    // unlocked and upgradable, as one is enough.
    if (auto config = ConfigsData::Upgrades()) {
        UpgradesService& upgrades = Service::Upgrades();
        for (const auto& troop : config->TroopDatas()) {
            if (troop && upgrades.IsUnlocked(*troop) && upgrades.CanUpgrade(troop.get())) {
                any = true;
                break;
            }
        }
    }
    b->SetActive(any);
}

void TestHomeButton::OnSelectAction() {
    engine::Debug::Log(fmt::format("Test button selected: {0}", gameObject().name()));
}

void TestHomeButton::OnDeSelectAction() {
    engine::Debug::Log(fmt::format("Test button deselected: {0}", gameObject().name()));
}

}  // namespace game
