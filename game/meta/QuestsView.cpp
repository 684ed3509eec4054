/*
 * Builds one row per running quest of a placement and keeps the rows sorted while the quests
 * change. Start fills the list and subscribes to the placement: a refresh rebuilds all rows
 * through SetUp, while a completed or claimed quest only reorders them. Update rewrites the
 * count-down text on its own, apart from the rows. The placement is looked up anew on each use and
 * may be null, in which case the list stays empty.
 */
#include "game/meta/QuestsView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/resources/Templates.h"
#include "game/core/Service.h"
#include "game/meta/QuestsService.h"
#include "game/meta/SampleQuestsPlacement.h"
#include "game/meta/TimeSpanText.h"

namespace game {

game::QuestsPlacement* SampleQuestsView::QuestsPlacement() const {
    auto* service = Service::TryGet<QuestsService>();
    return service ? service->GetQuestsPlacement<SampleQuestsPlacement>() : nullptr;
}

void QuestsView::Start() {
    SetUp();
    if (game::QuestsPlacement* placement = QuestsPlacement()) {
        // The view is passed as the owner, the key by which OnDestroy removes these handlers. They
        // capture this, so they must not stay subscribed after the view is gone.
        placement->OnQuestsRefreshed.Add([this] { SetUp(); }, this);
        placement->OnQuestCompleted.Add([this](BaseQuestListener&) { OrderItemViews(); }, this);
        placement->OnQuestClaimed.Add([this](BaseQuestListener&) { OrderItemViews(); }, this);
        _subscribed = true;
    }
    timerTextLocalized = "Teams.Quests.NewQuestsIn";
}

void QuestsView::OnEnable() {
    // Position 1 is the top end, so the list opens at its first row each time it is enabled.
    if (engine::ScrollRect* scroll = _scrollRect.get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

void QuestsView::OnDestroy() {
    if (!_subscribed) return;
    if (game::QuestsPlacement* placement = QuestsPlacement()) {
        placement->OnQuestsRefreshed.RemoveOwner(this);
        placement->OnQuestCompleted.RemoveOwner(this);
        placement->OnQuestClaimed.RemoveOwner(this);
    }
}

// Can be called repeatedly: the old rows are dropped before the placement is checked, so losing
// the placement also empties the list.
void QuestsView::SetUp() {
    for (auto& view : _questItemViews)
        if (QuestItemView* v = view.get()) engine::Destroy(&v->gameObject());
    _questItemViews.clear();
    game::QuestsPlacement* placement = QuestsPlacement();
    engine::Transform* parent = _questsContainer.get();
    if (!placement || !parent) return;
    for (const auto& listener : placement->QuestListeners()) {
        if (!listener) continue;
        engine::Ref<engine::GameObject> go = engine::Instantiate(_questItemViewPrefab, parent);
        auto* row = go ? go->GetComponent<QuestItemView>() : nullptr;
        // A template that can't be made or has no QuestItemView costs only its own row.
        if (!row) continue;
        row->SetUp(listener);
        _questItemViews.emplace_back(row);
    }
    OrderItemViews();
}

void QuestsView::OrderItemViews() {
    // Lower ranks come first: 0 is completed but unclaimed, 1 is still running, 2 is claimed or
    // without a listener. Rows that are claimed, running, completed thus become completed,
    // running, claimed.
    auto rank = [](const engine::Ref<QuestItemView>& view) {
        QuestItemView* v = view.get();
        auto listener = v ? v->QuestListener() : nullptr;
        if (!listener) return 2;
        if (listener->IsCompleted() && !listener->IsClaimed()) return 0;
        return listener->IsClaimed() ? 2 : 1;
    };
    // The stable sort keeps rows of equal rank in their present order, so a claim doesn't shuffle
    // the others.
    std::stable_sort(_questItemViews.begin(), _questItemViews.end(),
                     [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    // Rows of an older set may still stand until the end of the frame: the new ones go first.
    for (size_t i = 0; i < _questItemViews.size(); ++i)
        if (QuestItemView* v = _questItemViews[i].get())
            v->transform().SetSiblingIndex(static_cast<int>(i));
}

void QuestsView::Update() {
    engine::Text* text = _refreshTimeText.get();
    game::QuestsPlacement* placement = QuestsPlacement();
    if (!text || !placement) return;
    text->SetText(
        timerTextLocalized + ": " +
        TimeSpanText::Format(_refreshTimeFormat, placement->TillNextQuestsRefresh().ticks));
}

}  // namespace game
