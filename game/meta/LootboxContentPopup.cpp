/*
 * Shows the box of one slot and lets the player start its unlocking or pay Gems to finish it.
 * Setup keeps the slot and fills the parts that stay fixed, then Update rewrites the time left and
 * the cost while the box unlocks. Awake and OnDestroy add and remove the button listeners as a
 * pair. Both button handlers look at the state again, since it can change while the pop-up is
 * open.
 */
#include "game/meta/LootboxContentPopup.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/core/tools/DataExtension.h"
#include "game/economy/PriceText.h"
#include "game/economy/WalletService.h"
#include "game/meta/LootboxConfig.h"
#include "game/meta/LootboxSlot.h"
#include "game/meta/LootboxesService.h"
#include "game/meta/LootboxesServiceConfig.h"

namespace game {
namespace {

// Worked out from the seconds left at each call, so the shown cost and the charged cost can differ
// as time runs; 0 without settings.
int SkipCost(const LootboxSlot& slot) {
    auto config = ConfigsData::LootboxesServiceConfig();
    return config ? config->GetSkipSecondsCost(slot.SecondsLeft()) : 0;
}

}  // namespace

void LootboxCardsCountView::Setup(int cardsCount) {
    if (engine::Text* t = cardsCountText.get())
        t->SetText("Max " + std::to_string(cardsCount) + "x");
}

void LootboxCoinsRewardView::Setup(glm::vec2 coinsRange) {
    if (engine::Text* t = coinsCountText.get())
        t->SetText(fmt::format("{0} - {1}", coinsRange.x, coinsRange.y));
}

void LootboxContentPopup::Awake() {
    Window::Awake();
    if (engine::Button* b = startUnlockingButton.get())
        b->onClick.AddListener([this] { OnStartUnlocking(); }, this);
    if (engine::Button* b = completeWithGemsButton.get())
        b->onClick.AddListener([this] { OnCompleteWithGems(); }, this);
}

void LootboxContentPopup::OnDestroy() {
    if (engine::Button* b = startUnlockingButton.get()) b->onClick.RemoveOwner(this);
    if (engine::Button* b = completeWithGemsButton.get()) b->onClick.RemoveOwner(this);
    Window::OnDestroy();
}

void LootboxContentPopup::Setup(std::shared_ptr<LootboxSlot> slot) {
    _lootboxSlot = std::move(slot);
    if (!_lootboxSlot || !_lootboxSlot->Config) return;
    const LootboxConfig& box = *_lootboxSlot->Config;
    if (engine::Text* t = lootboxNameText.get()) t->SetText(box.UIName);
    if (engine::Text* t = unlockDurationText.get())
        t->SetText(DataExtension::FormatReadyToOpenTime(box.UnlockDurationInSeconds));
    if (engine::Image* i = lootboxIconImage.get()) i->SetSprite(box.Icon);
    const auto* service = Service::TryGet<LootboxesService>();
    const bool unlockInProgress = service && service->UnlockInProgress();
    if (engine::Button* b = startUnlockingButton.get())
        b->gameObject().SetActive(!unlockInProgress && !_lootboxSlot->IsCompleted());
    if (engine::Button* b = completeWithGemsButton.get()) {
        // Only this box's own countdown can be bought off; while another box unlocks, this one
        // offers neither button.
        b->gameObject().SetActive(_lootboxSlot->IsUnlocking());
        b->SetInteractable(Service::Wallet().GetAmountOf(CurrencyType::Gems) >=
                           SkipCost(*_lootboxSlot));
    }
    if (LootboxCardsCountView* cards = cardsCountView.get())
        cards->Setup(box.MaxPossibleCardsCount());
    if (LootboxCoinsRewardView* coins = coinsRewardView.get()) {
        coins->gameObject().SetActive(static_cast<bool>(box.CoinsReward));
        if (box.CoinsReward) coins->Setup(glm::vec2(box.CoinsReward->AmountRange));
    }
    // Runs once right away, so a box with 3600 seconds in all and 600 left shows the 600, and the
    // cost is there from the start.
    Update();
}

void LootboxContentPopup::Update() {
    if (!_lootboxSlot || !_lootboxSlot->IsUnlocking()) return;
    const int left = _lootboxSlot->SecondsLeft();
    if (engine::Text* t = unlockDurationText.get())
        t->SetText(DataExtension::FormatReadyToOpenTime(left));
    if (engine::Text* t = completeWithGemsCostText.get()) {
        t->SetText(PriceText::SpriteTag(CurrencyType::Gems) + " " +
                   std::to_string(SkipCost(*_lootboxSlot)));
    }
}

void LootboxContentPopup::OnStartUnlocking() {
    auto& service = Service::Lootboxes();
    // Another slot may have begun unlocking since Setup; then nothing starts and the pop-up just
    // closes.
    if (_lootboxSlot && !service.UnlockInProgress()) service.StartUnlockSlot(*_lootboxSlot);
    Close();
}

void LootboxContentPopup::OnCompleteWithGems() {
    if (!_lootboxSlot || !_lootboxSlot->IsUnlocking()) return;
    // The cost is taken before anything completes; a failed payment leaves the pop-up open and the
    // box counting.
    if (!Service::Wallet().TrySpend(CurrencyType::Gems, SkipCost(*_lootboxSlot))) return;
    // Holds the slot past Close, so the last call needs no member of the pop-up.
    auto slot = _lootboxSlot;
    Close();
    slot->ForceComplete();
}

}  // namespace game
