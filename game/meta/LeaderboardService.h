#pragma once
// The leaderboard of generated bots: made at the first start, saved under "LeaderboardService",
// and moved on (a few bots gain a few points per elapsed interval) whenever its window opens.
#include "game/core/IService.h"
#include "game/core/save/ISaveable.h"
#include "game/meta/LeaderboardData.h"

namespace game {

class LeaderboardConfig;

class LeaderboardService : public IService, public ISaveable {
public:
    LeaderboardService() { RegisterSaveable(); }

    void OnUpdate() override {}
    void DeInit() override {}

    const game::LeaderboardData& LeaderboardData() const { return _leaderboardData; }
    // Moves the table on when at least the configured interval has passed since the last time.
    void TryUpdateLeaderboards();
    // The player's rank from the level number: from InitialPlayerRankWithZeroPoints towards just
    // below the table as the level approaches the last row's points (single precision, halves to
    // even).
    static int CalculatePlayerRank(const game::LeaderboardData& data,
                                   const LeaderboardConfig& config, int levelNo);

    std::string SaveableName() const override { return "LeaderboardService"; }
    const SavePropertyTable& SaveProperties() const override;
    void FillInitializableProperty(const SaveProperty& property) override;

private:
    void UpdateLeaderboard(const LeaderboardConfig& config, int minutes);
    void SetLeaderboardData(game::LeaderboardData value) { _leaderboardData = std::move(value); }

    game::LeaderboardData _leaderboardData;
};

}  // namespace game
