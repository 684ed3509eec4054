/*
 * Fills the leaderboard screen once, in Awake: it first lets the service move the table on, then
 * writes the player's row, the podium and the list from the same data. The row order of the table
 * is the ranking, so the first three rows go to the podium and the rest to the list. Unset
 * references are skipped.
 */
#include "game/meta/LeaderboardWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Templates.h"
#include "game/core/ConfigsData.h"
#include "game/core/ILevelProgress.h"
#include "game/core/Service.h"
#include "game/meta/LeaderboardConfig.h"
#include "game/meta/LeaderboardService.h"

namespace game {

void LeaderboardWindow::Awake() {
    Window::Awake();
    LeaderboardService& service = Service::Leaderboard();
    service.TryUpdateLeaderboards();
    auto config = ConfigsData::LeaderboardConfig();
    const LeaderboardData& data = service.LeaderboardData();
    const int levelNo = Service::LevelProgress().CurrentLevelNo();

    if (auto* player = playerElement.get()) {
        // The level number doubles as the player's points; without settings the rank shown is 0.
        const int rank =
            config ? LeaderboardService::CalculatePlayerRank(data, *config, levelNo) : 0;
        player->Setup({}, rank, "YOU", levelNo);
    }

    const auto& rows = data.LeaderboardPlayersData;
    auto flagOf = [&](const LeaderboardPlayerData& row) {
        return config ? config->GetFlagByFlagId(row.flagId) : std::string();
    };
    // A table of fewer than three rows leaves the missing podium places empty.
    const engine::Ref<LeaderboardElement> podium[] = {firstPlaceElement, secondPlaceElement,
                                                      thirdPlaceElement};
    for (size_t i = 0; i < 3; ++i) {
        LeaderboardElement* place = podium[i].get();
        if (!place) continue;
        if (i < rows.size()) {
            place->gameObject().SetActive(true);
            place->Setup(flagOf(rows[i]), static_cast<int>(i) + 1, rows[i].name, rows[i].points);
        } else {
            place->gameObject().SetActive(false);
        }
    }

    engine::Transform* parent = listParent.get();
    if (!parent) return;
    // List ranks go on from the podium: index 3 becomes rank 4.
    for (size_t i = 3; i < rows.size(); ++i) {
        engine::Ref<engine::GameObject> go = engine::Instantiate(normalElementPrefab, parent);
        auto* element = go ? go->GetComponent<LeaderboardElement>() : nullptr;
        if (!element) {
            engine::Debug::LogWarning("The leaderboard row template makes no row: " +
                                      normalElementPrefab);
            // Each further row would use the same template, so one failure ends the loop with a
            // single warning.
            return;
        }
        element->Setup(flagOf(rows[i]), static_cast<int>(i) + 1, rows[i].name, rows[i].points);
    }
}

}  // namespace game
