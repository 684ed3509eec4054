/*
 * Creates one point per win needed for a lootbox and fills as many as there are wins. Awake reads
 * the count from the config and builds the points, all unfilled; SetWinStreak then only switches
 * their fills, so it has no effect before Awake.
 */
#include "game/meta/WinStreakIndicatorsView.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Templates.h"
#include "game/core/ConfigsData.h"
#include "game/meta/LootboxesServiceConfig.h"
#include "game/meta/MetaLayout.h"

namespace game {

void WinStreakPointView::Setup(bool completed) {
    if (engine::Image* fill = fillImage.get()) fill->gameObject().SetActive(completed);
}

void WinStreakIndicatorsView::Awake() {
    engine::Transform* parent = pointsParent.get();
    if (!parent) return;
    // Clears children already under the parent, which would otherwise stand beside the new points.
    meta_layout::ClearChildren(*parent);
    auto config = ConfigsData::LootboxesServiceConfig();
    const int count = config ? config->WinsCountToRecieveLootbox : 0;
    for (int i = 0; i < count; ++i) {
        engine::Ref<engine::GameObject> go = engine::Instantiate(winStreakPointPrefab, parent);
        auto* point = go ? go->GetComponent<WinStreakPointView>() : nullptr;
        if (!point) continue;
        point->Setup(false);
        _winStreakIndicators.emplace_back(point);
    }
}

void WinStreakIndicatorsView::SetWinStreak(int winsCount) {
    // With 5 points and 2 wins, points 0 and 1 are filled and 2 to 4 are not. More wins than
    // points simply fill the whole row.
    for (size_t i = 0; i < _winStreakIndicators.size(); ++i)
        if (WinStreakPointView* point = _winStreakIndicators[i].get())
            point->Setup(static_cast<int>(i) < winsCount);
}

}  // namespace game
