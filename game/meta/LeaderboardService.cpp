/*
 * Keeps the table of bots and works out the player's rank against it. FillInitializableProperty
 * makes the first table from the settings, and the accessor pair in SaveProperties lets the save
 * read and replace it as a whole. TryUpdateLeaderboards compares the stamp in the table with the
 * server clock and, once an interval has passed, hands the elapsed minutes to UpdateLeaderboard,
 * which adds points to random rows and saves. CalculatePlayerRank is a pure function of its
 * arguments and changes nothing in the table.
 */
#include "game/meta/LeaderboardService.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/core/save/SaveNames.h"
#include "game/core/save/SaveService.h"
#include "game/core/tools/FollowingGenerator.h"
#include "game/meta/LeaderboardConfig.h"
#include "game/platform/ServerTimeService.h"

namespace game {

const SavePropertyTable& LeaderboardService::SaveProperties() const {
    using namespace save_markers;
    static const SavePropertyTable table{
        SaveProperty::Accessor<LeaderboardService>("LeaderboardData",
                                                   &LeaderboardService::LeaderboardData,
                                                   &LeaderboardService::SetLeaderboardData, S | I),
    };
    return table;
}

void LeaderboardService::FillInitializableProperty(const SaveProperty& property) {
    if (property.Name() != "LeaderboardData") return;
    auto config = ConfigsData::LeaderboardConfig();
    if (!config) {
        engine::Debug::LogWarning("There are no leaderboard settings: the leaderboard is empty.");
        _leaderboardData = {};
        return;
    }
    // The table comes already sorted and stamped, so the first interval counts from its making.
    _leaderboardData = config->GetInitialLeaderboardData();
}

void LeaderboardService::TryUpdateLeaderboards() {
    auto config = ConfigsData::LeaderboardConfig();
    if (!config) return;
    if (config->UpdateValuesIntervalInMinutes <= 0) {
        engine::Debug::LogWarning(
            "The leaderboard's update interval is not positive: the table does not move on.");
        return;
    }
    const int now =
        LeaderboardConfig::ConvertLeaderboardSaveTime(Service::ServerTime().ServerTimeUTC());
    // The subtraction runs in 64 bits because two int32 stamps can lie further apart than an int
    // holds. The division drops the odd seconds: 7199 seconds are 119 minutes, which misses an
    // interval of 120.
    const int64_t minutes = (static_cast<int64_t>(now) - _leaderboardData.LastUpdateDateTime) / 60;
    // A clock that went backwards gives a negative count and no advance.
    if (minutes < config->UpdateValuesIntervalInMinutes) return;
    // The stamp must be set before UpdateLeaderboard, whose last step saves the table. It takes
    // the present time, so a part interval is not carried over: 250 minutes at an interval of 120
    // pay two intervals and the other 10 are dropped.
    _leaderboardData.LastUpdateDateTime = now;
    UpdateLeaderboard(*config, static_cast<int>(minutes));
}

void LeaderboardService::UpdateLeaderboard(const LeaderboardConfig& config, int minutes) {
    auto& rows = _leaderboardData.LeaderboardPlayersData;
    // With 2 rows per interval, 250 minutes at an interval of 120 give 2 * 2 = 4 rows. The caller
    // has already ruled out an interval of zero, which would divide by zero here.
    const int64_t count = static_cast<int64_t>(config.UpdatedPlayersCount) *
                          (minutes / config.UpdateValuesIntervalInMinutes);

    // Every index gets one random key; the first count after a stable sort are chosen, so no row
    // is chosen twice.
    std::vector<std::pair<float, size_t>> keyed;
    keyed.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        keyed.emplace_back(LeaderboardConfig::Random().Range(0.0f, 1.0f), i);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // After a long absence the count can exceed the table; then each row gains once and the
    // surplus is dropped.
    const size_t chosen =
        static_cast<size_t>(std::clamp<int64_t>(count, 0, static_cast<int64_t>(keyed.size())));
    for (size_t k = 0; k < chosen; ++k) {
        LeaderboardPlayerData& row = rows[keyed[k].second];
        // The upper end is exclusive, so the default range of 10 to 20 adds 10 to 19 points.
        const int64_t gain = LeaderboardConfig::Random().Range(
            config.PointsToAddWhenUpdatingRange.x, config.PointsToAddWhenUpdatingRange.y);
        row.points = static_cast<int32_t>(std::clamp<int64_t>(
            static_cast<int64_t>(row.points) + gain, std::numeric_limits<int32_t>::min(),
            std::numeric_limits<int32_t>::max()));
    }
    // The rows keep their places: a row that now outscores the one above keeps its rank.
    Service::Save().SaveGame(SaveNames::DefaultSave);
}

int LeaderboardService::CalculatePlayerRank(const game::LeaderboardData& data,
                                            const LeaderboardConfig& config, int levelNo) {
    const auto& rows = data.LeaderboardPlayersData;
    const float n = static_cast<float>(rows.size());
    const float lastPoints = rows.empty() ? 0.0f : static_cast<float>(rows.back().points);
    // An empty table or a last row with 0 points would divide by zero; t stays 0 and the player
    // gets the starting rank.
    const float t = lastPoints == 0.0f
                        ? 0.0f
                        : std::clamp(static_cast<float>(levelNo) / lastPoints, 0.0f, 1.0f);
    const float z = static_cast<float>(config.InitialPlayerRankWithZeroPoints);
    // A linear blend from z at t = 0 to n + 1 at t = 1. With 100 rows, 100 points in the last row,
    // level 50 and z = 75239, t is 0.5 and the rank 75239 - 37569 = 37670.
    const float rank = z + t * ((n + 1.0f) - z);
    return static_cast<int>(std::nearbyint(rank));
}

}  // namespace game
