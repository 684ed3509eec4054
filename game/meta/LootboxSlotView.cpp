/*
 * Mirrors one slot by showing the state view that fits it and hiding the others. Setup swaps the
 * slot and its subscription and draws once; after that each OnStateChanged leads to
 * UpdateStateView, which picks the view by type. OnDestroy ends the subscription.
 */
#include "game/meta/LootboxSlotView.h"

#include <typeindex>

#include "game/core/Service.h"
#include "game/meta/LootboxSlot.h"
#include "game/meta/LootboxesService.h"

namespace game {

void LootboxSlotView::Awake() {
    for (auto& view : _slotStateViews)
        if (SlotStateView* v = view.get()) v->Setup(*this);
}

void LootboxSlotView::OnDestroy() { Unsubscribe(); }

void LootboxSlotView::Unsubscribe() {
    if (_lootboxSlot && _stateHandle) _lootboxSlot->OnStateChanged.Remove(_stateHandle);
    _stateHandle = {};
}

void LootboxSlotView::Setup(std::shared_ptr<game::LootboxSlot> slot) {
    // Uses the old slot, so it has to run before _lootboxSlot is replaced.
    Unsubscribe();
    _lootboxSlot = std::move(slot);
    IsOpening = false;
    if (!_lootboxSlot) return;
    // The slot can outlive this view, so the listener holds a Ref, which gives null once the view
    // is gone.
    engine::Ref<LootboxSlotView> self(this);
    _stateHandle = _lootboxSlot->OnStateChanged.Add([self](game::LootboxSlot&) {
        if (LootboxSlotView* view = self.get()) view->UpdateStateView();
    });
    UpdateStateView();
}

void LootboxSlotView::UpdateStateView() {
    if (!_lootboxSlot) return;
    const game::LootboxSlot& slot = *_lootboxSlot;
    auto* service = Service::TryGet<LootboxesService>();
    std::type_index chosen = typeid(OccupiedSlotStateView);
    // Tested before IsEmpty, so the slot at CurrentEmptySlotIndex shows the win streak and not the
    // empty view.
    if (service && slot.SlotIndex() == service->CurrentEmptySlotIndex) {
        chosen = typeid(WinStreakSlotStateView);
    } else if (slot.IsEmpty()) {
        chosen = typeid(EmptySlotStateView);
        IsOpening = false;
    } else if (slot.IsCompleted()) {
        chosen = typeid(CompletedSlotStateView);
        IsOpening = false;
    } else if (slot.IsUnlocking()) {
        chosen = typeid(InProgressSlotStateView);
        IsOpening = true;
    }
    for (auto& view : _slotStateViews) {
        SlotStateView* v = view.get();
        if (!v) continue;
        // Compares the exact class, so a class derived from a state view wouldn't be matched.
        if (std::type_index(typeid(*v)) == chosen) v->Show();
        else v->Hide();
    }
}

void LootboxSlotView::ShowStartButton(bool canShow) {
    for (auto& view : _slotStateViews) {
        SlotStateView* v = view.get();
        if (v && typeid(*v) == typeid(OccupiedSlotStateView)) {
            static_cast<OccupiedSlotStateView*>(v)->ShowStarButton(canShow);
            return;
        }
    }
}

}  // namespace game
