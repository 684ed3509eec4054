/*
 * Draws the card of one upgrade definition and keeps it current through events. Awake subscribes
 * to the button and to the level and wallet events, and OnDestroy takes the same subscriptions
 * back. A click only asks UpgradesService for the upgrade; the card changes when the resulting
 * events reach UpdateView. UpdateView redraws everything from the services, so it can be called at
 * any time and keeps no state between calls.
 */
#include "game/economy/UpgradeView.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/resources/Templates.h"
#include "game/core/Service.h"
#include "game/core/tools/TransformExtension.h"
#include "game/economy/PriceText.h"
#include "game/economy/StatView.h"
#include "game/economy/UpgradesService.h"
#include "game/economy/WalletService.h"

namespace game {

void UpgradeView::Awake() {
    if (engine::Button* b = _button.get())
        b->onClick.AddListener([this] { OnUpgradeButtonClick(); }, this);
    // The service listeners reach the card through a Ref and test it before each use. The last
    // argument of Add is the owner key by which OnDestroy removes them.
    engine::Ref<UpgradeView> self(this);
    _levelHandle = Service::Upgrades().OnUpgradeLevelChanged.Add(
        [self](const UpgradeData& data) {
            if (UpgradeView* v = self.get()) v->OnUpgradeLevelChanged(data);
        },
        this);
    _walletHandle = Service::Wallet().OnChanged.Add(
        [self](CurrencyType type, int amount) {
            if (UpgradeView* v = self.get()) v->OnWalletChanged(type, amount);
        },
        this);
}

void UpgradeView::OnDestroy() {
    if (engine::Button* b = _button.get()) b->onClick.RemoveOwner(this);
    // TryGet is used because a service may no longer be there when the card is destroyed; without
    // it there is nothing to unsubscribe from.
    if (auto* upgrades = Service::TryGet<UpgradesService>())
        upgrades->OnUpgradeLevelChanged.RemoveOwner(this);
    if (auto* wallet = Service::TryGet<WalletService>()) wallet->OnChanged.RemoveOwner(this);
    _levelHandle = {};
    _walletHandle = {};
}

void UpgradeView::Init(std::shared_ptr<UpgradeData> upgradeDataConfig) {
    _upgradeData = std::move(upgradeDataConfig);
    UpdateView();
}

// No redraw here: a paid upgrade comes back through OnUpgradeLevelChanged, and a refused one
// leaves the card as it was.
void UpgradeView::OnUpgradeButtonClick() { Service::Upgrades().TryUpgrade(_upgradeData.get()); }

void UpgradeView::OnUpgradeLevelChanged(const UpgradeData& data) {
    // Compared by address, so the card must hold the very object that is passed to the service; an
    // equal name is not enough.
    if (&data == _upgradeData.get()) UpdateView();
}

// During a payment this runs while the old level is still stored. The level event that follows
// redraws the card with the new one.
void UpgradeView::OnWalletChanged(CurrencyType currencyType, int) {
    if (_upgradeData && currencyType == _upgradeData->PriceType()) UpdateView();
}

void UpgradeView::UpdateView() {
    const UpgradeData* data = _upgradeData.get();
    if (!data) return;
    UpgradesService& upgrades = Service::Upgrades();
    if (engine::Text* t = _upgradeNameText.get()) t->SetText(data->DisplayedName);
    if (engine::Text* t = _levelText.get()) {
        // The format is an editable string, and a malformed one makes vformat throw; the bare
        // level is shown then. The argument is text, so "Lv {0}" can become "Lv 3" or "Lv MAX".
        try {
            fmt::dynamic_format_arg_store<fmt::format_context> args;
            args.push_back(upgrades.GetUIUpgradeLevel(data));
            t->SetText(fmt::vformat(_levelFormat, args));
        } catch (const fmt::format_error&) {
            t->SetText(upgrades.GetUIUpgradeLevel(data));
        }
    }
    // -1 means there is no price for a next level. A definition with no prices at all costs 0 and
    // shows that amount.
    const int cost = upgrades.GetUpgradeCost(*data);
    if (engine::Text* t = _priceText.get())
        t->SetText(cost == -1 ? "MAX" : PriceText::AmountThenSprite(data->PriceType(), cost));
    if (engine::Image* i = _iconImage.get()) i->SetSprite(data->Icon());

    // False not only for lack of money but also at the top level and for a definition without a
    // saved level.
    const bool affordable = upgrades.CanUpgrade(data);
    if (engine::Button* b = _button.get()) b->SetInteractable(affordable);
    for (auto& o : _enableIfActiveObjects)
        if (engine::GameObject* g = o.get()) g->SetActive(affordable);
    for (auto& o : _disableIfActiveObjects)
        if (engine::GameObject* g = o.get()) g->SetActive(!affordable);

    if (engine::Transform* parent = statsParent.get()) {
        // The lines are rebuilt on every redraw; without clearing them first, each event would
        // append another set.
        TransformExtension::RemoveChildren(*parent);
        const int level = upgrades.GetUpgradeLevel(*data);
        for (const auto& group : data->Stats) {
            if (!group) continue;
            engine::Ref<engine::GameObject> line = engine::Instantiate(statViewPrefab, parent);
            // Shows plain values, so the target level of -1 is not used.
            if (StatView* view = line ? line->GetComponent<StatView>() : nullptr)
                view->Init(group->GetDisplayedData(level, false, -1));
        }
    }
    if (engine::Transform* arrow = upgradeArrow.get()) arrow->gameObject().SetActive(affordable);
}

}  // namespace game
