/*
 * Builds the starting bot table and hands out random names, pictures and flags. The name and
 * sprite lists are loaded on first need and then kept, while a list that came back empty is tried
 * again on the next call. The draws share the one generator behind Random(), so adding, removing
 * or reordering a draw shifts the ones after it.
 */
#include "game/meta/LeaderboardConfig.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "game/core/Service.h"
#include "game/core/tools/FollowingGenerator.h"
#include "game/core/tools/NamesFile.h"
#include "game/core/tools/SpriteFolder.h"
#include "game/platform/ServerTimeService.h"

namespace game {
namespace {

const std::string& RandomOf(const std::vector<std::string>& list) {
    // Gives the empty case a string that outlives the call, since the function returns a
    // reference.
    static const std::string none;
    if (list.empty()) return none;
    return list[static_cast<size_t>(
        LeaderboardConfig::Random().Range(0, static_cast<int>(list.size())))];
}

}  // namespace

FollowingGenerator& LeaderboardConfig::Random() {
    static FollowingGenerator generator(0x1eade7u);
    return generator;
}

void LeaderboardConfig::ReadNamesFromFile() {
    if (namesFile) _playerNames = NamesFile::ReadNames(*namesFile);
}

LeaderboardData LeaderboardConfig::GetInitialLeaderboardData() {
    if (_playerNames.empty()) ReadNamesFromFile();
    if (_flagSprites.empty()) _flagSprites = SpriteFolder::Load(flagsFolderPath);

    // Each name gets one random key; a stable sort on the keys shuffles them.
    std::vector<std::pair<float, const std::string*>> keyed;
    keyed.reserve(_playerNames.size());
    // The keys carry pointers into _playerNames, so that list must not change until the names have
    // been copied into the rows.
    for (const std::string& playerName : _playerNames)
        keyed.emplace_back(LeaderboardConfig::Random().Range(0.0f, 1.0f), &playerName);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // A negative setting is raised to 0 before the cast; otherwise it would become a huge unsigned
    // count and every name would be used.
    const size_t count =
        std::min(keyed.size(), static_cast<size_t>(std::max(0, numOfPlayersInLeaderboard)));

    LeaderboardData data;
    data.LeaderboardPlayersData.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        LeaderboardPlayerData row;
        row.name = *keyed[i].second;
        row.points =
            LeaderboardConfig::Random().Range(leaderboardPointsRange.x, leaderboardPointsRange.y);
        row.flagId = LeaderboardConfig::Random().Range(0, static_cast<int>(_flagSprites.size()));
        data.LeaderboardPlayersData.push_back(std::move(row));
    }
    // Ranks come from row order, so the table must be sorted before it is returned. Bots with
    // equal points keep the order in which they were drawn.
    std::stable_sort(data.LeaderboardPlayersData.begin(), data.LeaderboardPlayersData.end(),
                     [](const auto& a, const auto& b) { return a.points > b.points; });
    data.LastUpdateDateTime = ConvertLeaderboardSaveTime(Service::ServerTime().ServerTimeUTC());
    return data;
}

int LeaderboardConfig::ConvertLeaderboardSaveTime(DateTime dateTime) {
    // Function-local, so the start date is converted once, on the first call. A time of 2024-01-02
    // 00:00 gives 86400; the 32-bit limit lies about 68 years after the start date.
    static const int64_t epoch = DateTimeUtils::FromCivil(2024, 1, 1)->ticks;
    // Ticks of 100 ns; the division truncates toward zero like the fraction dropped.
    const int64_t seconds = (dateTime.ticks - epoch) / DateTimeUtils::TicksPerSecond;
    return static_cast<int>(std::clamp<int64_t>(seconds, std::numeric_limits<int32_t>::min(),
                                                std::numeric_limits<int32_t>::max()));
}

std::string LeaderboardConfig::GetFlagByFlagId(int flagId) {
    if (_flagSprites.empty()) _flagSprites = SpriteFolder::Load(flagsFolderPath);
    // A saved flag id can lie past the end of the current sprite list, for example after the
    // folder shrank, so it is checked before indexing.
    if (flagId < 0 || static_cast<size_t>(flagId) >= _flagSprites.size()) return {};
    return _flagSprites[static_cast<size_t>(flagId)];
}

std::string LeaderboardConfig::GetRandomName() {
    if (!namesFile) return "File Missing";
    if (_playerNames.empty()) ReadNamesFromFile();
    // Covers a file that is set but yields no names, which the first check cannot detect.
    if (_playerNames.empty()) return "File Missing";
    return RandomOf(_playerNames);
}

std::string LeaderboardConfig::GetRandomProfilePic() {
    if (_profileSprites.empty()) _profileSprites = SpriteFolder::Load(profilePicFolderPath);
    return RandomOf(_profileSprites);
}

std::string LeaderboardConfig::GetRandomFlag() {
    if (_flagSprites.empty()) _flagSprites = SpriteFolder::Load(flagsFolderPath);
    return RandomOf(_flagSprites);
}

void LeaderboardConfig::Read(const engine::AssetReader& r) {
    r.Field("InitialPlayerRankWithZeroPoints", InitialPlayerRankWithZeroPoints);
    r.Field("numOfPlayersInLeaderboard", numOfPlayersInLeaderboard);
    r.Field("leaderboardPointsRange", leaderboardPointsRange);
    r.Field("UpdateValuesIntervalInMinutes", UpdateValuesIntervalInMinutes);
    r.Field("UpdatedPlayersCount", UpdatedPlayersCount);
    r.Field("PointsToAddWhenUpdatingRange", PointsToAddWhenUpdatingRange);
    namesFile = NamesFile::ReadField(r, "namesFile");
    r.Field("profilePicFolderPath", profilePicFolderPath);
    r.Field("flagsFolderPath", flagsFolderPath);
}

}  // namespace game
