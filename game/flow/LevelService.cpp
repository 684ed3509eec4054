/*
 * Maps an endless run of level numbers onto the funnel's finite lists of groups and keeps the
 * player's saved level and wave ids within what that funnel holds. Lookups by level number share
 * one walk over the groups, which relies on the level totals counted beforehand, and each kind of
 * answer is then cached by level number. Saved values come back through the same setters that play
 * uses, and a later validation step repairs wave ids that the loaded level does not have.
 * Questions about the level in play combine the index found in the funnel with the data of the
 * spawned group.
 */
#include "game/flow/LevelService.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/core/save/SavedRange.h"

namespace game {
namespace {
constexpr const char* kLevelBelowOne = "Level number cannot be less than 1";

// Adds in 64 bits, so many large groups cannot overflow before ClampToInt brings the total back
// into int range.
int64_t SumLevels(const std::vector<LevelGroupPrefab>& groups) {
    int64_t n = 0;
    for (const auto& g : groups) n += g.LevelsCount();
    return n;
}
int ClampToInt(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, 0, std::numeric_limits<int>::max()));
}
}  // namespace

// Without a config the funnel stays null: both totals are then 0 and lookups find no group.
LevelService::LevelService() {
    RegisterSaveable();
    if (ConfigsData::Exists())
        if (auto config = ConfigsData::LevelFunnel()) _funnel = config->LevelFunnel();
    // Counted now, not only when the save sets the level: a lookup made before the load must
    // already see the real funnel.
    RecountLevels();
}

// The table is static and shared, so its accessors take the service as an argument instead of
// capturing one. MaxReachedWaveId stands before CurrentWaveId because the latter's setter may
// raise it; loaded the other way round, the stored maximum would overwrite that raise.
const SavePropertyTable& LevelService::SaveProperties() const {
    using namespace save_markers;
    static const SavePropertyTable table{
        SaveProperty::Accessor<LevelService>("CurrentLevelNo", &LevelService::CurrentLevelNo,
                                             &LevelService::SetCurrentLevelNo, S | I | V),
        SaveProperty::Accessor<LevelService>(
            "MaxReachedWaveId", [](const LevelService& s) { return s.MaxReachedWaveId; },
            [](LevelService& s, int value) { s.MaxReachedWaveId = value; }, S | I),
        SaveProperty::Accessor<LevelService>("CurrentWaveId", &LevelService::CurrentWaveId,
                                             &LevelService::SetCurrentWaveId, S | I | V),
    };
    return table;
}

// Level 1 passes through the setter, so it too needs a group in the funnel. SetCurrentWaveId(0)
// cannot lower the furthest wave, which is why that one is reset by its own branch.
void LevelService::FillInitializableProperty(const SaveProperty& property) {
    if (property.Name() == "CurrentLevelNo") SetCurrentLevelNo(1);
    else if (property.Name() == "MaxReachedWaveId") MaxReachedWaveId = 0;
    else if (property.Name() == "CurrentWaveId") SetCurrentWaveId(0);
}

void LevelService::ValidateProperty(const SaveProperty& property) {
    // One below the largest int, so a wave id at this limit can still be raised by one without
    // overflow.
    constexpr int kLastRaisable = std::numeric_limits<int>::max() - 1;
    if (property.Name() == "CurrentLevelNo") {
        // A number below 1 or without a group was already refused by the setter.
        SetCurrentLevelNo(SavedRange::Clamp(SaveableName(), "CurrentLevelNo", _currentLevelNo, 1,
                                            std::numeric_limits<int>::max()));
    } else if (property.Name() == "CurrentWaveId") {
        // Both wave ids are loaded by now (the furthest one first).
        const int waves = WavesOfLevel(_currentLevelNo);
        // With no wave count to go by, only the overflow limit applies. A level of 5 waves accepts
        // ids 0 to 4.
        const int last = waves > 0 ? waves - 1 : kLastRaisable;
        // The current wave is settled first because it is the lower bound for the furthest one.
        // With 5 waves and both ids saved as 7, the current id becomes 0, then 7 fails the range 0
        // to 4 and the furthest id becomes 0 as well.
        if (!SavedRange::Check(SaveableName(), "CurrentWaveId", _currentWaveId, 0, last,
                               "the level starts again at wave 0"))
            _currentWaveId = 0;
        if (!SavedRange::Check(SaveableName(), "MaxReachedWaveId", MaxReachedWaveId, _currentWaveId,
                               last, fmt::format("it is repaired to {0}", _currentWaveId)))
            MaxReachedWaveId = _currentWaveId;
    }
}

// Reads the funnel and not the spawned group, so it also answers while a save is loading. The
// early return keeps a missing funnel or a number below 1 from logging lookup errors.
int LevelService::WavesOfLevel(int levelNo) {
    if (!_funnel || levelNo < 1) return 0;
    const LevelGroupPrefab* group = GetLevelGroupPrefabForLevel(levelNo);
    if (!group || !group->Data) return 0;
    const int index = LevelNoToLevelInLevelGroupId(levelNo);
    const auto& levels = group->Data->LevelsData;
    if (index < 0 || static_cast<size_t>(index) >= levels.size()) return 0;
    return static_cast<int>(levels[static_cast<size_t>(index)].Waves.size());
}

void LevelService::RecountLevels() {
    _nonLoopedLevelsAmount = _funnel ? ClampToInt(SumLevels(_funnel->NonLoopedLevelGroups)) : 0;
    _loopedLevelsAmount = _funnel ? ClampToInt(SumLevels(_funnel->LoopedLevelGroups)) : 0;
}

// The totals are refreshed before the lookup because Walk uses them to choose between the two
// lists.
void LevelService::SetCurrentLevelNo(int value) {
    RecountLevels();
    // The lookup logs why a number has no group; the level in play stays.
    if (LevelNoToLevelGroupId(value).first < 0) return;
    _currentLevelNo = value;
}

// Takes the value unchecked; the range is enforced only for loaded ids, in ValidateProperty.
void LevelService::SetCurrentWaveId(int value) {
    _currentWaveId = value;
    if (value > MaxReachedWaveId) MaxReachedWaveId = value;
}

// Expects levelNo to be at least 1, which the public lookups check first, and totals that match
// the funnel's lists. A default result, with found false, means no group holds the number.
LevelService::WalkResult LevelService::Walk(int levelNo) const {
    WalkResult res;
    if (!_funnel) return res;
    const auto& nonLooped = _funnel->NonLoopedLevelGroups;
    const auto& looped = _funnel->LoopedLevelGroups;
    if (levelNo <= _nonLoopedLevelsAmount) {
        int64_t s = 0;
        for (size_t i = 0; i < nonLooped.size(); ++i) {
            const int len = nonLooped[i].LevelsCount();
            // The first group whose running total reaches the number holds it; an empty group adds
            // nothing and is passed over. With groups of 2 and 3 levels, level 4 gives group index
            // 1, index 4 - 1 - 2 = 1 inside it, and group number 2.
            if (s + len >= levelNo) {
                res = {true, static_cast<int>(i), false, static_cast<int>(levelNo - 1 - s),
                       static_cast<int>(i) + 1};
                return res;
            }
            s += len;
        }
        return res;
    }
    // Also guards the division below against a loop total of 0.
    if (looped.empty() || _loopedLevelsAmount <= 0) return res;
    // Whole passes through the looped groups are skipped arithmetically: the walk would only add
    // the loop's total each time round.
    const int64_t r = static_cast<int64_t>(levelNo) - _nonLoopedLevelsAmount;
    // Subtracting 1 first keeps a pass's last level in that pass: with 5 looped levels, r = 10
    // gives 1 pass and rest 5, not 2 passes and rest 0.
    const int64_t passes = (r - 1) / _loopedLevelsAmount;
    const int64_t rest = r - passes * _loopedLevelsAmount;
    int64_t s = 0;
    for (size_t i = 0; i < looped.size(); ++i) {
        const int len = looped[i].LevelsCount();
        if (s + len >= rest) {
            // The running number counts the groups of earlier passes again. Take 5 non-looped
            // levels in 2 groups, then looped groups of 2 and 3 levels: level 13 gives r = 8, 1
            // pass and rest 3, so looped index 1, first level inside it, and number 1 + 2 * 1 + 2
            // + 1 = 6.
            const int64_t number = static_cast<int64_t>(i) +
                                   static_cast<int64_t>(looped.size()) * passes +
                                   static_cast<int64_t>(nonLooped.size()) + 1;
            res = {true, static_cast<int>(i), true, static_cast<int>(rest - 1 - s),
                   ClampToInt(number)};
            return res;
        }
        s += len;
    }
    return res;
}

// Failures return index -1 and are not cached, so asking again walks and logs again.
LevelService::GroupId LevelService::LevelNoToLevelGroupId(int levelNo) {
    if (levelNo <= 0) {
        engine::Debug::LogError(kLevelBelowOne);
        return {-1, false};
    }
    // A stored answer is returned without a new walk, so it reflects the group sizes at the first
    // lookup.
    if (auto it = _levelNoToLevelGroupIdCache.find(levelNo);
        it != _levelNoToLevelGroupIdCache.end())
        return it->second;
    const WalkResult w = Walk(levelNo);
    if (!w.found) {
        engine::Debug::LogError("SHOULD NOT HAPPEN! Could not find level group id for level no: " +
                                std::to_string(levelNo));
        return {-1, false};
    }
    GroupId id{w.groupIndex, w.looped};
    _levelNoToLevelGroupIdCache.emplace(levelNo, id);
    return id;
}

// The index is 0-based. Unlike the other two lookups, a number without a group gives -1 without
// logging.
int LevelService::LevelNoToLevelInLevelGroupId(int levelNo) {
    if (levelNo <= 0) {
        engine::Debug::LogError(kLevelBelowOne);
        return -1;
    }
    if (auto it = _levelNoToLevelInLevelGroupIdCache.find(levelNo);
        it != _levelNoToLevelInLevelGroupIdCache.end())
        return it->second;
    const WalkResult w = Walk(levelNo);
    if (!w.found) return -1;
    _levelNoToLevelInLevelGroupIdCache.emplace(levelNo, w.indexInGroup);
    return w.indexInGroup;
}

// The number is 1-based and keeps growing with each pass through the loop, whereas the group index
// starts over.
int LevelService::LevelNoToLevelGroupNo(int levelNo) {
    if (levelNo <= 0) {
        engine::Debug::LogError(kLevelBelowOne);
        return -1;
    }
    if (auto it = _levelNoToLevelGroupNoCache.find(levelNo);
        it != _levelNoToLevelGroupNoCache.end())
        return it->second;
    const WalkResult w = Walk(levelNo);
    if (!w.found) {
        engine::Debug::LogError(
            "SHOULD NOT HAPPEN! Could not find level group number for level no: " +
            std::to_string(levelNo));
        return -1;
    }
    _levelNoToLevelGroupNoCache.emplace(levelNo, w.groupNumber);
    return w.groupNumber;
}

// The flag in the id picks the list, since the same index can exist in both. The pointer refers
// into the funnel's own vector and holds only while that list is not changed.
const LevelGroupPrefab* LevelService::GetLevelGroupPrefabForLevel(int levelNo) {
    const GroupId id = LevelNoToLevelGroupId(levelNo);
    if (id.first < 0 || !_funnel) return nullptr;
    const auto& list = id.second ? _funnel->LoopedLevelGroups : _funnel->NonLoopedLevelGroups;
    if (static_cast<size_t>(id.first) >= list.size()) return nullptr;
    return &list[static_cast<size_t>(id.first)];
}

LevelService::GroupId LevelService::CurrentLevelGroupId() {
    return LevelNoToLevelGroupId(_currentLevelNo);
}
int LevelService::CurrentLevelInLevelGroupId() {
    return LevelNoToLevelInLevelGroupId(_currentLevelNo);
}
int LevelService::CurrentLevelGroupNumber() { return LevelNoToLevelGroupNo(_currentLevelNo); }

// The index comes from the funnel but the levels from the spawned group, which may hold fewer,
// hence the bounds check.
const LevelData* LevelService::CurrentLevelData() {
    LevelGroup* group = CurrentLevelGroup.get();
    if (!group || !group->Data) return nullptr;
    const int index = CurrentLevelInLevelGroupId();
    const auto& levels = group->Data->LevelsData;
    if (index < 0 || static_cast<size_t>(index) >= levels.size()) return nullptr;
    return &levels[static_cast<size_t>(index)];
}

int LevelService::TotalWaves() {
    const LevelData* data = CurrentLevelData();
    return data ? static_cast<int>(data->Waves.size()) : 0;
}

int LevelService::LoopedLevelGroupsCount() const {
    return _funnel ? static_cast<int>(_funnel->LoopedLevelGroups.size()) : 0;
}

// Both the non-looped part and the first pass give 0. With 2 non-looped and 2 looped groups, group
// number 6 gives (6 - 2 - 1) / 2 = 1, the second pass.
int LevelService::CurrentLevelLoopId() {
    if (!CurrentLevelGroupId().second) return 0;
    const int loopedCount = LoopedLevelGroupsCount();
    if (loopedCount <= 0 || !_funnel) return 0;
    const int nonLoopedCount = static_cast<int>(_funnel->NonLoopedLevelGroups.size());
    return std::max(0, (CurrentLevelGroupNumber() - nonLoopedCount - 1) / loopedCount);
}

// Compares 0-based places: in a group of three levels, index 2 is the last. Without a group in
// play the answer is false.
bool LevelService::IsLastLevelData() {
    LevelGroup* group = CurrentLevelGroup.get();
    if (!group || !group->Data) return false;
    return CurrentLevelInLevelGroupId() == static_cast<int>(group->Data->LevelsData.size()) - 1;
}

}  // namespace game
