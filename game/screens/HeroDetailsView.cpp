/*
 * Fills the hero panel from one HeroData and keeps it in step with the wallet and the upgrade
 * level. Setup is the single redraw path: a caller's hero, a wallet change and a tap on the
 * upgrade button all end there, and it stores the hero that the later redraws reuse. Awake hooks
 * up the listeners with the panel as their owner, and OnDestroy removes them by that owner. The
 * preview object is made by the first Setup that finds none, reused by later ones and destroyed by
 * Close.
 */
#include "game/screens/HeroDetailsView.h"

#include <fmt/format.h>

#include "engine/resources/Templates.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIParticleSystem.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/core/pools/PoolsService.h"
#include "game/core/tools/TransformExtension.h"
#include "game/economy/PriceText.h"
#include "game/economy/StatView.h"
#include "game/economy/UpgradesService.h"
#include "game/economy/WalletService.h"
#include "game/platform/FeedbackConfig.h"
#include "game/screens/HeroCardView.h"
#include "game/screens/HeroCollectionView.h"
#include "game/screens/HeroWindow.h"
#include "game/ui/UIService.h"

namespace game {

void HeroDetailsView::Awake() {
    engine::Ref<HeroDetailsView> self(this);
    // The Ref lets the callback find out whether the panel still exists. Setup takes its
    // shared_ptr by value, so handing it the panel's own _heroData passes a copy, and moving that
    // back into the member loses nothing.
    _walletHandle = Service::Wallet().OnChanged.Add(
        [self](CurrencyType, int) {
            // A panel that shows no hero yet has nothing to redraw.
            if (HeroDetailsView* d = self.get())
                if (d->_heroData) d->Setup(d->_heroData);
        },
        this);
    if (engine::Button* b = upgradeButton.get())
        b->onClick.AddListener([this] { OnUpgradeButtonClick(); }, this);
    if (engine::Button* b = equipButton.get())
        b->onClick.AddListener([this] { OnEquipButtonClick(); }, this);
}

void HeroDetailsView::OnDestroy() {
    if (auto* wallet = Service::TryGet<WalletService>()) wallet->OnChanged.RemoveOwner(this);
    _walletHandle = {};
    if (engine::Button* b = upgradeButton.get()) b->onClick.RemoveOwner(this);
    if (engine::Button* b = equipButton.get()) b->onClick.RemoveOwner(this);
    Close();
}

void HeroDetailsView::Close() {
    if (HeroAnimDisplay* preview = _heroAnimDisplay.get()) engine::Destroy(&preview->gameObject());
    _heroAnimDisplay = {};
}

void HeroDetailsView::Setup(std::shared_ptr<HeroData> heroData) {
    _heroData = std::move(heroData);
    const HeroData* hero = _heroData.get();
    // A null hero is stored too. The texts then stay as they were, and the wallet listener skips
    // its redraw.
    if (!hero) return;
    UpgradesService& upgrades = Service::Upgrades();
    WalletService& wallet = Service::Wallet();
    if (engine::Text* t = nameText.get()) t->SetText(hero->DisplayedName);
    if (engine::Text* t = descriptionText.get()) t->SetText(hero->Description);
    if (engine::Text* t = specialSkillNameText.get()) t->SetText(hero->SpecialSkillName);
    if (engine::Text* t = specialSkillDescriptionText.get())
        t->SetText(hero->SpecialSkillDescription);
    if (engine::Image* i = specialSkillIcon.get()) i->SetSprite(hero->SpecialSkillIcon);

    // Level 0 means the hero is not owned: both buttons are hidden, while the stat lines and the
    // level label show level 1 as a preview.
    const int level = upgrades.GetUpgradeLevel(*hero);
    const bool owned = level > 0;
    if (engine::Button* b = upgradeButton.get()) b->gameObject().SetActive(owned);
    if (engine::Button* b = equipButton.get()) b->gameObject().SetActive(owned);

    const bool canUpgrade = upgrades.CanUpgrade(hero);
    if (engine::Text* t = upgradeLabelText.get())
        t->SetColor(canUpgrade ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0, 0, 1});
    // The price in the currency the upgrade is charged in; the top level has no price.
    if (engine::Text* t = upgradeCostText.get()) {
        const int cost = upgrades.GetUpgradeCost(*hero);
        if (hero->IsMaxLevel(level) || cost < 0) {
            t->SetText("MAX");
        } else {
            // The number turns red when the wallet falls short. With 200 in the wallet and a cost
            // of 250, the text is the currency's sprite tag followed by "<color=#f00>250</color>".
            const bool covered = wallet.GetAmountOf(hero->PriceType()) >= cost;
            t->SetText(
                PriceText::SpriteTag(hero->PriceType()) +
                fmt::format("{0}{1}</color>", covered ? "<color=#fff>" : "<color=#f00>", cost));
        }
    }
    SetupStats(level > 0 ? level : 1);

    // One preview serves every hero shown until Close. It is spawned without a parent at x = 1000,
    // outside the panel's own hierarchy, and is given the icon's RawImage once, on creation; only
    // the Setup call below runs for each hero.
    if (!_heroAnimDisplay && !heroAnimDisplayPrefab.empty()) {
        engine::Ref<engine::GameObject> go = engine::Templates::Instantiate(
            heroAnimDisplayPrefab, glm::vec3(1000, 0, 0), glm::quat(1, 0, 0, 0), nullptr);
        if (HeroAnimDisplay* preview = go ? go->GetComponent<HeroAnimDisplay>() : nullptr) {
            _heroAnimDisplay = preview;
            if (engine::RawImage* raw = icon.get()) preview->Init(*raw);
        }
    }
    if (HeroAnimDisplay* preview = _heroAnimDisplay.get()) preview->Setup(*hero);

    if (engine::Text* t = levelText.get()) t->SetText(level <= 0 ? "1" : std::to_string(level));
    if (engine::GameObject* b = badge.get()) b->SetActive(false);
    if (engine::Button* b = upgradeButton.get()) b->SetInteractable(canUpgrade);
}

void HeroDetailsView::SetupStats(int level) {
    engine::Transform* parent = statsContainer.get();
    if (!parent || !_heroData) return;
    // Counting down keeps each index valid whether or not a destroyed child leaves its parent at
    // once.
    for (size_t i = parent->childCount(); i-- > 0;)
        engine::Destroy(&parent->GetChild(i)->gameObject());
    for (const auto& group : _heroData->Stats) {
        if (!group) continue;
        engine::Ref<engine::GameObject> line = engine::Instantiate(cardStatViewPrefab, parent);
        if (StatView* view = line ? line->GetComponent<StatView>() : nullptr)
            view->Init(group->GetDisplayedData(level, false, -1));
    }
}

void HeroDetailsView::OnUpgradeButtonClick() {
    UpgradesService& upgrades = Service::Upgrades();
    // The local shared_ptr keeps the hero alive while Setup replaces the member, and it is what
    // the cards are compared with below.
    if (auto hero = _heroData) {
        upgrades.TryUpgrade(hero.get());
        Setup(hero);
        // The hero's card redraws too; an upgrade whose hero has no card changes no card.
        HeroWindow& window = Service::UI().TryGetWindow<HeroWindow>();
        // Cards are matched by the HeroData object itself, not by name, so a card holding a
        // separate copy of the same hero would not be redrawn. The search ends at the first match.
        if (HeroCollectionView* collection = window.HeroCollectionView.get())
            for (const auto& ref : collection->HeroCardViews())
                if (HeroCardView* card = ref.get(); card && card->HeroData == hero) {
                    card->HeroCollectionView = collection;
                    card->SetData(hero);
                    break;
                }
    }
    PlayUpgradeFx();
    Punch();
    if (engine::Button* b = upgradeButton.get())
        b->SetInteractable(upgrades.CanUpgrade(_heroData.get()));
}

void HeroDetailsView::PlayUpgradeFx() {
    auto config = ConfigsData::Exists() ? ConfigsData::Feedbacks() : nullptr;
    if (!config || config->UpgradeFx.empty()) return;
    PoolsService& pools = Service::Pools();
    auto* fx = pools.Spawn<engine::UIParticleSystem>(config->UpgradeFx, &transform());
    if (!fx) return;
    // The effect is moved only if it has a RectTransform and a spawn point is set; otherwise it
    // plays where the pool placed it under this panel.
    if (auto* at = dynamic_cast<engine::RectTransform*>(&fx->transform()))
        if (engine::RectTransform* spawn = upgradeFxSpawnPos.get())
            at->SetAnchoredPosition(spawn->anchoredPosition());
    fx->Play();
    pools.Despawn(fx, fx->duration());
}

void HeroDetailsView::Punch() {
    engine::RawImage* image = icon.get();
    auto config = ConfigsData::Exists() ? ConfigsData::Feedbacks() : nullptr;
    if (!image || !config) return;
    engine::Transform& t = image->transform();
    // Stops a punch still running from an earlier tap, so two sequences don't pull at the same
    // scale. The new one ends at scale 1 wherever the old one stopped.
    engine::DOKill(t);
    // The duration covers both ways: 0.3 would give 0.15 growing and 0.15 shrinking back.
    const float half = config->UpgradeScaleDuration * 0.5f;
    engine::Tweens::Sequence()
        .Append(engine::DOScale(t, glm::vec3(1.0f) * config->UpgradePunchScale, half)
                    .SetEase(engine::Ease::Linear))
        .Append(engine::DOScale(t, glm::vec3(1.0f), half).SetEase(engine::Ease::Linear));
}

void HeroDetailsView::OnEquipButtonClick() {
    if (engine::Button* b = equipButton.get()) b->SetInteractable(false);
}

}  // namespace game
