/*
 * Fills and wires the state views of a lootbox slot. Showing a state activates its object and then
 * writes the slot's current data into it, while button handlers are hooked in Awake and removed in
 * OnDestroy. The slot is fetched through the slot view at each show or click, so a handler acts on
 * the slot held at that moment. Clicks lead to the lootbox service or to the content popup.
 */
#include "game/meta/SlotStateView.h"

#include "engine/core/GameObject.h"
#include "engine/task/Task.h"
#include "game/core/Service.h"
#include "game/core/tools/DataExtension.h"
#include "game/meta/LootboxConfig.h"
#include "game/meta/LootboxContentPopup.h"
#include "game/meta/LootboxSlot.h"
#include "game/meta/LootboxSlotView.h"
#include "game/meta/LootboxesService.h"
#include "game/meta/TimerView.h"
#include "game/meta/WinStreakIndicatorsView.h"
#include "game/ui/UIService.h"

namespace game {
namespace {

// Null when the slot view is unset or gone, or when it holds no slot; callers check for both at
// once.
std::shared_ptr<LootboxSlot> SlotOf(const engine::Ref<LootboxSlotView>& view) {
    LootboxSlotView* v = view.get();
    return v ? v->LootboxSlot() : nullptr;
}

// Without a slot or its config the image keeps the sprite it had.
void ShowIcon(const engine::Ref<engine::Image>& image, const std::shared_ptr<LootboxSlot>& slot) {
    if (engine::Image* i = image.get())
        if (slot && slot->Config) i->SetSprite(slot->Config->Icon);
}

void OpenContentPopup(const engine::Ref<LootboxSlotView>& view) {
    if (auto slot = SlotOf(view))
        Service::UI().CreateWindow<LootboxContentPopup>(WindowGroup::Popup).Setup(slot);
}

// The owner is the key for Unhook. The actions capture the state view, so each Hook in an Awake
// needs its Unhook in the matching OnDestroy.
void Hook(const engine::Ref<engine::Button>& button, const void* owner,
          std::function<void()> action) {
    if (engine::Button* b = button.get()) b->onClick.AddListener(std::move(action), owner);
}

void Unhook(const engine::Ref<engine::Button>& button, const void* owner) {
    if (engine::Button* b = button.get()) b->onClick.RemoveOwner(owner);
}

}  // namespace

void SlotStateView::Show() { gameObject().SetActive(true); }
void SlotStateView::Hide() { gameObject().SetActive(false); }

void WinStreakSlotStateView::Show() {
    SlotStateView::Show();
    // The base call comes first because SetWinStreak reaches only points that the indicators'
    // Awake has already made.
    if (auto* indicators = _winStreakIndicatorsView.get())
        if (auto* service = Service::TryGet<LootboxesService>())
            indicators->SetWinStreak(service->CurrentWinsCount);
}

void OccupiedSlotStateView::Awake() {
    Hook(openButton, this, [this] { OpenContentPopup(_slotView); });
    Hook(startBubbleButton, this, [this] {
        auto slot = SlotOf(_slotView);
        auto& service = Service::Lootboxes();
        // Only one unlock may run at a time: the click does nothing while any other slot is
        // unlocking.
        if (slot && !service.UnlockInProgress()) service.StartUnlockSlot(*slot);
    });
}

void OccupiedSlotStateView::OnDestroy() {
    Unhook(openButton, this);
    Unhook(startBubbleButton, this);
}

void OccupiedSlotStateView::Show() {
    SlotStateView::Show();
    auto slot = SlotOf(_slotView);
    ShowIcon(lootboxIconImage, slot);
    // Shows the full unlock duration from the config, not a remaining time, since the unlock
    // hasn't started yet.
    if (engine::Text* t = openDurationText.get())
        if (slot && slot->Config)
            t->SetText(DataExtension::FormatReadyToOpenTime(slot->Config->UnlockDurationInSeconds));
}

// Separate from Show, which leaves the bubble as it is, so the caller has to set it when the state
// of the unlocks changes.
void OccupiedSlotStateView::ShowStarButton(bool canShow) {
    if (engine::Button* b = startBubbleButton.get()) b->gameObject().SetActive(canShow);
}

void InProgressSlotStateView::Awake() {
    Hook(showPopupButton, this, [this] { OpenContentPopup(_slotView); });
}

void InProgressSlotStateView::OnDestroy() { Unhook(showPopupButton, this); }

void InProgressSlotStateView::Show() {
    SlotStateView::Show();
    auto slot = SlotOf(_slotView);
    ShowIcon(lootboxIconImage, slot);
    // The timer gets the end time and counts down by itself from then on, so Show needn't be
    // called again for each tick.
    if (TimerView* timer = timerView.get())
        if (slot) timer->Setup(slot->UnlockTime);
}

void CompletedSlotStateView::Awake() {
    Hook(openButton, this, [this] {
        // OpenSlot returns a task that a click handler can't await, so it is handed to Forget and
        // the handler returns at once.
        if (auto slot = SlotOf(_slotView)) engine::Forget(Service::Lootboxes().OpenSlot(*slot));
    });
}

void CompletedSlotStateView::OnDestroy() { Unhook(openButton, this); }

void CompletedSlotStateView::Show() {
    SlotStateView::Show();
    ShowIcon(lootboxIconImage, SlotOf(_slotView));
}

}  // namespace game
