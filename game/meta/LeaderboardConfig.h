#pragma once
// Leaderboard settings ("Configs/LeaderboardConfig"): how many bots, their starting points, how
// often and by how much the table moves on, and where bot names, profile pictures and flags come
// from.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/resources/AssetReader.h"
#include "game/core/tools/FollowingGenerator.h"
#include "game/meta/LeaderboardData.h"
#include "game/platform/DateTimeUtils.h"

namespace game {

class LeaderboardConfig : public engine::ScriptableObject {
public:
    int InitialPlayerRankWithZeroPoints = 75239;
    int numOfPlayersInLeaderboard = 0;
    glm::ivec2 leaderboardPointsRange{100, 100000};  // x inclusive, y exclusive
    int UpdateValuesIntervalInMinutes = 120;
    int UpdatedPlayersCount = 2;
    glm::ivec2 PointsToAddWhenUpdatingRange{10, 20};  // x inclusive, y exclusive
    std::shared_ptr<engine::TextAsset> namesFile;     // one bot name per line
    std::string profilePicFolderPath;
    std::string flagsFolderPath;

    // A new table of numOfPlayersInLeaderboard bots (fewer when the names run short), highest
    // points first, stamped with the server time.
    LeaderboardData GetInitialLeaderboardData();
    // Whole seconds from 2024-01-01 00:00 to the time (both read as plain date-times), computed
    // in 64 bits and held to the Int32 range the saved field has.
    static int ConvertLeaderboardSaveTime(DateTime dateTime);
    // The flag sprite's name, or "" when there is none at that index.
    std::string GetFlagByFlagId(int flagId);
    std::string GetRandomName();
    std::string GetRandomProfilePic();
    std::string GetRandomFlag();

    const std::vector<std::string>& PlayerNames() const { return _playerNames; }
    const std::vector<std::string>& FlagSprites() const { return _flagSprites; }

    void Read(const engine::AssetReader& r);

    // The bots draw from a generator of their own, so making or moving the table (at the first
    // start, at an opening) never moves the seeded draws of boards and battles.
    static FollowingGenerator& Random();

private:
    void ReadNamesFromFile();
    std::vector<std::string> _playerNames;
    std::vector<std::string> _profileSprites;
    std::vector<std::string> _flagSprites;
};

}  // namespace game
