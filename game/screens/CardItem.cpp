/*
 * Draws an upgrade definition into the card's widgets and runs the upgrade when its button is
 * tapped. The subclass's SetupData stores the typed definition and calls Draw, which sets the lock
 * state and then the stats, price and readiness. A wallet change re-enters SetupData with the
 * stored definition, so the whole card is drawn again by the same path. A tap goes to
 * UpgradeTapFor, which upgrades, starts the effects and refreshes the stats. Widgets are held by
 * handles that are tested before use, so a card may lack some of them.
 */
#include "game/screens/CardItem.h"

#include <fmt/format.h>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/Service.h"
#include "game/economy/StatGroup.h"
#include "game/economy/UpgradesService.h"
#include "game/economy/WalletService.h"
#include "game/screens/CardFlash.h"

namespace game {
namespace {

void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& o : objects)
        if (engine::GameObject* g = o.get()) g->SetActive(active);
}

// The whole-number value of a damage or health stat; none for a missing level.
std::optional<int> IntValue(const IStat* stat) {
    if (const auto* d = dynamic_cast<const DamageValueStat*>(stat)) return d->Value;
    if (const auto* h = dynamic_cast<const MaxHpValueStat*>(stat)) return h->Value;
    return std::nullopt;
}

}  // namespace

void CardItem::Awake() {
    // Stays empty when the object has a plain transform; Punch then does nothing.
    rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
    engine::Ref<CardItem> self(this);
    _walletHandle = Service::Wallet().OnChanged.Add(
        [self](CurrencyType type, int amount) {
            if (CardItem* card = self.get()) card->ListenWalletChanged(type, amount);
        },
        this);
}

void CardItem::OnDestroy() {
    // TryGet rather than Wallet(), since the card can be destroyed when the wallet service is no
    // longer there.
    if (auto* wallet = Service::TryGet<WalletService>()) wallet->OnChanged.RemoveOwner(this);
    _walletHandle = {};
    _punchSequence.Kill();
}

void CardItem::SetupData(std::shared_ptr<UpgradeData> upgradeData) {
    _upgradeData = std::move(upgradeData);
}

void CardItem::Draw(const UpgradeData& definition) {
    UpgradesService& upgrades = Service::Upgrades();
    if (engine::Image* i = characterIcon.get()) i->SetSprite(definition.Icon());
    if (engine::Text* t = characterNameText.get()) t->SetText(definition.DisplayedName);
    // Virtual: the subclass reads its own stored definition here, so that must be set before Draw
    // is called.
    SetUnlocked(upgrades.IsUnlocked(definition));
    if (engine::Text* t = unlockInfoText.get())
        t->SetText(fmt::format("Unlocks at\nLevel {0}", definition.UnlockAtLevel));
    SetStatsInfoFor(definition);
}

void CardItem::SetUnlockedFor(const UpgradeData& definition, bool isUnlocked) {
    SetAllActive(activateOnLocked, !isUnlocked);
    SetAllActive(activateOnUnLocked, isUnlocked);
    // The price is shown, tested and charged in the definition's own currency.
    if (isUnlocked)
        if (CardUpgradeButton* b = UpgradeButton.get())
            b->Setup(definition.PriceType(), Service::Upgrades().GetUpgradeCost(definition));
}

void CardItem::SetReadyToUpgrade(bool isReady, bool isUnlocked) {
    SetAllActive(activateOnReadyForUpgrade, isReady && isUnlocked);
}

// Both arguments are ignored. SetupData is virtual, so this redraws the whole card; before any
// definition is set, the subclass's cast gives null and nothing is drawn.
void CardItem::ListenWalletChanged(CurrencyType, int) { SetupData(_upgradeData); }

void CardItem::SetStatsInfoFor(const UpgradeData& definition) {
    UpgradesService& upgrades = Service::Upgrades();
    const int level = upgrades.GetUpgradeLevel(definition);
    if (engine::Text* t = levelText.get()) t->SetText(std::to_string(level));

    size_t i = 0;
    for (const auto& group : definition.Stats) {
        if (!dynamic_cast<const StatGroup<DamageValueStat>*>(group.get()) &&
            !dynamic_cast<const StatGroup<MaxHpValueStat>*>(group.get()))
            continue;
        // A level the group does not have (0, a saved level past the group's end) has no value
        // to show: the line is skipped rather than read from nothing.
        if (level < 1 || level > group->MaxLevel()) continue;
        const std::optional<int> current = IntValue(group->GetByLevel(level));
        if (!current) continue;
        // Only Value is replaced below; the other display fields stay as the group filled them.
        StatDisplayData data = group->GetDisplayedData(level, false, -1);
        // A next level that this group lacks (a group shorter than the longest) shows the
        // current value alone.
        std::optional<int> next;
        if (definition.GetMaxLevel() >= level && level + 1 <= group->MaxLevel())
            next = IntValue(group->GetByLevel(level + 1));
        // With 10 now and 13 at the next level the line reads "10+3"; without a next value it
        // reads "10".
        data.Value =
            next ? fmt::format("{0}+{1}", *current, *next - *current) : std::to_string(*current);
        if (i < statViews.size()) {
            if (StatView* view = statViews[i].get()) {
                view->gameObject().SetActive(true);
                view->Init(data);
            }
        }
        // Counts shown lines, not groups, so skipped groups leave no gap between the views. Lines
        // beyond the last view are counted but not drawn.
        ++i;
    }
    // Views this definition does not use stay out of sight.
    for (; i < statViews.size(); ++i)
        if (StatView* view = statViews[i].get()) view->gameObject().SetActive(false);

    if (definition.IsMaxLevel(level)) {
        if (CardUpgradeButton* b = UpgradeButton.get()) b->gameObject().SetActive(false);
    } else if (CardUpgradeButton* b = UpgradeButton.get()) {
        b->Setup(definition.PriceType(), upgrades.GetUpgradeCost(definition));
    }
    // Readiness depends on the level and the wallet, so it is worked out anew with every stats
    // refresh, including the one after an upgrade.
    SetReadyToUpgrade(upgrades.CanUpgrade(&definition), upgrades.IsUnlocked(definition));
}

void CardItem::UpgradeTapFor(const UpgradeData& definition) {
    UpgradesService& upgrades = Service::Upgrades();
    // Tested again at the tap, so a card that cannot be upgraded plays no effect.
    if (!upgrades.CanUpgrade(&definition)) return;
    upgrades.TryUpgrade(&definition);
    UpgradeFx();
    SetStatsInfoFor(definition);
}

void CardItem::UpgradeFx() {
    // Tweens still running from an earlier tap are ended first; otherwise two would drive the same
    // scale or colour at once.
    engine::DOKill(transform());
    engine::Image* flash = flashImage.get();
    if (flash) engine::DOKill(*flash);
    Punch();
    if (flash) CardFlash::Play(*flash, flashColor, flashImageOriginalColor, flashDuration);
}

void CardItem::Punch() {
    engine::RectTransform* rt = rectTransform.get();
    if (!rt) return;
    _punchSequence.Kill();
    const float half = flashDuration * 0.5f;
    // Shares flashDuration with the colour flash, so both peak together: at the default 0.3 the
    // card grows to 1.1 in 0.15 seconds and returns to 1 in the next 0.15.
    _punchSequence =
        engine::Tweens::Sequence()
            .Append(engine::DOScale(*rt, glm::vec3(flashScale.x, flashScale.y, 0.0f), half)
                        .SetEase(engine::Ease::OutQuad))
            .Append(engine::DOScale(*rt, glm::vec3(1.0f), half).SetEase(engine::Ease::InQuad));
}

}  // namespace game
