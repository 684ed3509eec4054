#pragma once
// The saved leaderboard table: the bot rows (a row's rank is its place + 1) and when the table last
// moved on, as whole seconds since 2024-01-01 00:00 of the server clock.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "game/core/save/SaveCodec.h"

namespace game {

struct LeaderboardPlayerData {
    std::string name;
    int32_t points = 0;
    int32_t flagId = 0;  // index into the leaderboard's flag sprites

    static constexpr const char* SaveTypeName = "LeaderboardPlayerData";
    static auto SaveFields() {
        return std::make_tuple(SaveField("name", &LeaderboardPlayerData::name),
                               SaveField("points", &LeaderboardPlayerData::points),
                               SaveField("flagId", &LeaderboardPlayerData::flagId));
    }
};

struct LeaderboardData {
    int32_t LastUpdateDateTime = 0;
    int32_t PlayerPoints = 0;  // always 0; kept because the record holds it
    std::vector<LeaderboardPlayerData> LeaderboardPlayersData;

    static constexpr const char* SaveTypeName = "LeaderboardData";
    static auto SaveFields() {
        return std::make_tuple(
            SaveField("LastUpdateDateTime", &LeaderboardData::LastUpdateDateTime),
            SaveField("PlayerPoints", &LeaderboardData::PlayerPoints),
            SaveArrayField("LeaderboardPlayersData", &LeaderboardData::LeaderboardPlayersData));
    }
};

}  // namespace game
