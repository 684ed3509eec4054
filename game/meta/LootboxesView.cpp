/*
 * Builds one view per lootbox slot and shows the start buttons only when none of them is opening.
 * Awake clears the parent, creates the views and sets the buttons; OnEnable works the button state
 * out again from the views already made.
 */
#include "game/meta/LootboxesView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/resources/Templates.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/meta/LootboxesService.h"
#include "game/meta/LootboxesServiceConfig.h"
#include "game/meta/MetaLayout.h"

namespace game {

void LootboxesView::Awake() {
    engine::Transform* parent = slotsParent.get();
    if (!parent) return;
    meta_layout::ClearChildren(*parent);
    // Without the service there are no slots to show.
    auto* service = Service::TryGet<LootboxesService>();
    if (!service) return;
    auto config = ConfigsData::LootboxesServiceConfig();
    const size_t wanted = config ? static_cast<size_t>(std::max(0, config->SlotCount)) : 0;
    // A save may hold fewer slots than the settings name now: only the slots that exist.
    const size_t count = std::min(wanted, service->Slots().size());
    _anyBoxOpening = false;
    for (size_t i = 0; i < count; ++i) {
        engine::Ref<engine::GameObject> go = engine::Instantiate(lootboxSlotViewPrefab, parent);
        auto* view = go ? go->GetComponent<LootboxSlotView>() : nullptr;
        // A failed template is skipped, so positions in the view's _slots may differ from those in
        // the service.
        if (!view) continue;
        _slots.emplace_back(view);
        view->Setup(service->Slots()[i]);
        _anyBoxOpening = _anyBoxOpening || view->IsOpening;
    }
    // Needs its own pass after all views are set up: if only the third slot is opening, the first
    // two would already have shown their buttons.
    for (auto& view : _slots)
        if (LootboxSlotView* v = view.get()) v->ShowStartButton(!_anyBoxOpening);
}

void LootboxesView::OnEnable() { RefreshStartButtons(); }

void LootboxesView::RefreshStartButtons() {
    // A Ref may have lost its view, so each one is tested before use.
    _anyBoxOpening = std::any_of(_slots.begin(), _slots.end(),
                                 [](const auto& v) { return v.get() && v.get()->IsOpening; });
    for (auto& view : _slots)
        if (LootboxSlotView* v = view.get()) v->ShowStartButton(!_anyBoxOpening);
}

}  // namespace game
