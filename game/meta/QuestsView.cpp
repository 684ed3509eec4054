/*
 * Keeps a column of quest rows in step with a quest set. Start builds the rows and subscribes; a
 * refresh rebuilds them all, while a completed or claimed quest only reorders them. The set is
 * looked up again for each rebuild and each frame's count-down, but OnDestroy leaves the set
 * remembered in Start, so the two may differ. With no set, nothing is subscribed and the list
 * stays empty.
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

// Null both without the service and when it holds no sample set; callers check for either.
game::QuestsPlacement* SampleQuestsView::QuestsPlacement() const {
    auto* service = Service::TryGet<QuestsService>();
    return service ? service->GetQuestsPlacement<SampleQuestsPlacement>() : nullptr;
}

void QuestsView::Start() {
    SetUp();
    if (game::QuestsPlacement* placement = QuestsPlacement()) {
        // A set not owned by a shared handle cannot be left later: its calls then reach a view
        // that checks it is still alive.
        _subscribedTo = placement->weak_from_this();
        engine::Ref<QuestsView> self(this);
        placement->OnQuestsRefreshed.Add(
            [self] {
                if (QuestsView* v = self.get()) v->SetUp();
            },
            this);
        auto order = [self](BaseQuestListener&) {
            if (QuestsView* v = self.get()) v->OrderItemViews();
        };
        placement->OnQuestCompleted.Add(order, this);
        placement->OnQuestClaimed.Add(order, this);
    }
    timerTextLocalized = "Teams.Quests.NewQuestsIn";
}

void QuestsView::OnEnable() {
    // The position is reset on each enable, so scrolling from an earlier showing does not carry
    // over.
    if (engine::ScrollRect* scroll = _scrollRect.get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

void QuestsView::OnDestroy() {
    // The handle is weak, so a set that is already gone is not kept alive and needs no leaving.
    if (std::shared_ptr<game::QuestsPlacement> placement = _subscribedTo.lock()) {
        placement->OnQuestsRefreshed.RemoveOwner(this);
        placement->OnQuestCompleted.RemoveOwner(this);
        placement->OnQuestClaimed.RemoveOwner(this);
    }
    _subscribedTo.reset();
}

void QuestsView::SetUp() {
    // The old rows go before the set is checked, so a view whose set has vanished ends up empty
    // instead of showing stale quests.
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
        if (!row) continue;
        row->SetUp(listener);
        _questItemViews.emplace_back(row);
    }
    OrderItemViews();
}

void QuestsView::OrderItemViews() {
    // Lower ranks stand higher. A running, a claimed and a ready quest rank 1, 2 and 0, so they
    // end up as ready, running, claimed; a row without a listener sinks with the claimed ones.
    auto rank = [](const engine::Ref<QuestItemView>& view) {
        QuestItemView* v = view.get();
        auto listener = v ? v->QuestListener() : nullptr;
        if (!listener) return 2;
        if (listener->IsCompleted() && !listener->IsClaimed()) return 0;
        return listener->IsClaimed() ? 2 : 1;
    };
    // The sort is stable, so rows of equal rank keep their places when another quest changes
    // state.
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
    // With the default format, 90 minutes left are written after the label as 01:30:00.
    text->SetText(
        timerTextLocalized + ": " +
        TimeSpanText::Format(_refreshTimeFormat, placement->TillNextQuestsRefresh().ticks));
}

}  // namespace game
