#pragma once
#include <limits>
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/core/Ref.h"
#include "game/core/ILevelProgress.h"
#include "game/core/IService.h"
#include "game/core/save/ISaveable.h"
#include "game/flow/LevelFunnelConfig.h"
#include "game/flow/LevelGroup.h"

namespace game {

// The player's level progress and the mapping of a level number onto the level funnel: which
// group, which level inside it, which running group number, how many passes through the loop.
class LevelService : public IService, public ISaveable, public ILevelProgress {
public:
    // (group index, whether the index is into the looped list)
    using GroupId = std::pair<int, bool>;

    LevelService();

    void OnUpdate() override {}
    void DeInit() override {}

    std::string SaveableName() const override { return "LevelService"; }
    const SavePropertyTable& SaveProperties() const override;
    void FillInitializableProperty(const SaveProperty& property) override;
    // A loaded level number is at least 1; loaded wave ids stay waves of that level.
    void ValidateProperty(const SaveProperty& property) override;

    int CurrentLevelNo() const override { return _currentLevelNo; }
    int MaxReachedWave() const override { return MaxReachedWaveId; }
    // Refuses (and keeps the previous number) a level number the funnel has no group for.
    void SetCurrentLevelNo(int value);
    // The number after levelNo; the largest number stays as it is, so raising a typed or saved
    // number never overflows.
    static int NextLevelNo(int levelNo) {
        return levelNo < std::numeric_limits<int>::max() ? levelNo + 1 : levelNo;
    }
    int CurrentWaveId() const { return _currentWaveId; }
    // Raises MaxReachedWaveId to the new id, never lowers it.
    void SetCurrentWaveId(int value);
    int MaxReachedWaveId = 0;

    engine::Ref<LevelGroup> CurrentLevelGroup;
    void SetCurrentLevelGroupInstance(engine::Ref<LevelGroup> levelGroup) {
        CurrentLevelGroup = levelGroup;
    }

    const LevelGroupPrefab* CurrentLevelGroupPrefab() {
        return GetLevelGroupPrefabForLevel(_currentLevelNo);
    }
    // Null for a level number without a group.
    const LevelGroupPrefab* GetLevelGroupPrefabForLevel(int levelNo);

    GroupId CurrentLevelGroupId();
    int CurrentLevelInLevelGroupId();
    int CurrentLevelGroupNumber();
    // The level of the group in play; null when no group is in play or it lacks that level.
    const LevelData* CurrentLevelData();
    int TotalWaves();
    // The number of waves of a level of the funnel; 0 when the funnel has no such level.
    int WavesOfLevel(int levelNo);
    int CurrentLevelLoopId();
    int LoopedLevelGroupsCount() const;
    bool IsLastLevelData();

    GroupId LevelNoToLevelGroupId(int levelNo);
    int LevelNoToLevelInLevelGroupId(int levelNo);
    int LevelNoToLevelGroupNo(int levelNo);

    int NonLoopedLevelsAmount() const { return _nonLoopedLevelsAmount; }
    int LoopedLevelsAmount() const { return _loopedLevelsAmount; }

private:
    struct WalkResult {
        bool found = false;
        int groupIndex = -1;
        bool looped = false;
        int indexInGroup = -1;
        int groupNumber = -1;
    };
    WalkResult Walk(int levelNo) const;
    void RecountLevels();

    std::unordered_map<int, GroupId> _levelNoToLevelGroupIdCache;
    std::unordered_map<int, int> _levelNoToLevelGroupNoCache;
    std::unordered_map<int, int> _levelNoToLevelInLevelGroupIdCache;
    int _currentLevelNo = 1;
    int _currentWaveId = 0;
    int _nonLoopedLevelsAmount = 0;
    int _loopedLevelsAmount = 0;
    std::shared_ptr<LevelFunnelData> _funnel;
};

}  // namespace game
