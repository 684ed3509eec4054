/*
 * Checks how LevelService places a level number in the funnel of level groups, and what it does
 * with numbers that have no place there. A small funnel is injected through the fixture before the
 * service is added, and the expected groups, indexes and loops all follow from its sizes. Further
 * tests put a group in play to read its waves, or send a save, absent or forged, through loading.
 * The current level is shared state within a test, so several checks first set a valid level and
 * then show that a refused one leaves it alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/flow/LevelFunnelConfig.h"
#include "game/flow/LevelService.h"
#include "tests/game/ForgedRecord.h"
#include "tests/game/GameFixture.h"

using namespace game;

namespace {

// Each level of the group gets the same number of waves, and the name lets a test tell which
// prefab was chosen.
LevelGroupPrefab Group(const char* name, int levels, int waves = 1) {
    LevelGroupPrefab g;
    g.Template = name;
    g.Data = std::make_shared<LevelGroupData>();
    g.Data->LevelsData.resize(static_cast<size_t>(levels));
    for (auto& level : g.Data->LevelsData) level.Waves.resize(static_cast<size_t>(waves));
    return g;
}

// Non-looped groups of 2 and 1 levels, looped groups of 1 and 3: N = 3.
void InjectFunnel(bool withLoop = true) {
    // Levels 1 and 2 fall in A, 3 in B, 4 in L0 and 5 to 7 in L1; level 8 starts the loop again at
    // L0. The wave counts differ between groups (3, 1, 1 and 5), which the tests on waves rely on.
    auto funnel = std::make_shared<LevelFunnelData>();
    funnel->NonLoopedLevelGroups = {Group("A", 2, 3), Group("B", 1)};
    if (withLoop) funnel->LoopedLevelGroups = {Group("L0", 1), Group("L1", 3, 5)};
    auto config = std::make_shared<LevelFunnelConfig>();
    config->LevelFunnels = {funnel};
    engine::Resources::Inject(ConfigPath::LevelFunnel, config);
}

class LevelServiceTest : public hexpulse::test::GameFixture {
protected:
    // The injection is handed to the base constructor, so the fixture has it before the body adds
    // LevelService. `withLoop` is captured by value and does not depend on the parameter's
    // lifetime.
    explicit LevelServiceTest(bool withLoop = true)
        : GameFixture([withLoop] { InjectFunnel(withLoop); }) {
        level = &Add<LevelService>();
    }
    LevelService* level = nullptr;
};

// The same funnel without its looped groups: level 3 is the last there is.
class LevelServiceNoLoopTest : public LevelServiceTest {
protected:
    LevelServiceNoLoopTest() : LevelServiceTest(false) {}
};

// `group` and `indexInGroup` count from 0, `group` separately in the looped and the non-looped
// list. `groupNumber` counts from 1 and runs on through the loops; `loopId` is 0 for the
// non-looped levels and for the first pass.
struct FunnelRow {
    int levelNo, group;
    bool looped;
    int indexInGroup, groupNumber, loopId;
};

TEST_F(LevelServiceTest, MapsLevelNumbersOntoTheFunnel) {
    // Level 12 worked through: it is 12 - 4 = 8 levels past the start of the loop, and one pass
    // has 4 levels, so it opens pass 2 at L0. Before it come 2 non-looped groups and 2 passes of 2
    // groups, which makes it group number 7.
    const FunnelRow rows[] = {
        {1, 0, false, 0, 1, 0}, {2, 0, false, 1, 1, 0},
        {3, 1, false, 0, 2, 0},  // 3 is N, the last non-looped level
        {4, 0, true, 0, 3, 0},  {5, 1, true, 0, 4, 0},
        {7, 1, true, 2, 4, 0},  // 4 is N + 1
        {8, 0, true, 0, 5, 1},  {9, 1, true, 0, 6, 1},
        {12, 0, true, 0, 7, 2},  // wraps into the next loops
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.levelNo);
        EXPECT_EQ(level->LevelNoToLevelGroupId(r.levelNo),
                  (LevelService::GroupId{r.group, r.looped}));
        EXPECT_EQ(level->LevelNoToLevelInLevelGroupId(r.levelNo), r.indexInGroup);
        EXPECT_EQ(level->LevelNoToLevelGroupNo(r.levelNo), r.groupNumber);
        level->SetCurrentLevelNo(r.levelNo);
        EXPECT_EQ(level->CurrentLevelNo(), r.levelNo);
        EXPECT_EQ(level->CurrentLevelLoopId(), r.loopId);
        const LevelGroupPrefab* prefab = level->CurrentLevelGroupPrefab();
        ASSERT_NE(prefab, nullptr);
        EXPECT_EQ(prefab->Template, std::string(r.looped ? "L" : (r.group == 0 ? "A" : "B")) +
                                        (r.looped ? std::to_string(r.group) : ""));
    }
    // A level far along the loop is found without walking every pass.
    EXPECT_EQ(level->LevelNoToLevelGroupId(2'000'000'000).second, true);
    // 1,999,999,996 levels into the loop are 499,999,999 full passes, so the group number is
    // 1,000,000,001: it fits an int and must not come out negative.
    EXPECT_GT(level->LevelNoToLevelGroupNo(2'000'000'000), 0);
}

TEST_F(LevelServiceTest, CountsTheFunnelBeforeAnySaveIsLoaded) {
    // No level number was set yet: the lookup must already know N.
    EXPECT_EQ(level->NonLoopedLevelsAmount(), 3);
    // The looped groups hold 1 + 3 levels; this is the length of one pass.
    EXPECT_EQ(level->LoopedLevelsAmount(), 4);
    EXPECT_EQ(level->LevelNoToLevelGroupId(4), (LevelService::GroupId{0, true}));
    LoadSave();
    EXPECT_EQ(level->LevelNoToLevelGroupId(4), (LevelService::GroupId{0, true}));
}

TEST_F(LevelServiceTest, RefusesLevelNumbersBelowOne) {
    level->SetCurrentLevelNo(5);
    for (int bad : {0, -3}) {
        // Cleared on each round, so the error found is the one for this number.
        app.log().Clear();
        level->SetCurrentLevelNo(bad);
        EXPECT_EQ(level->CurrentLevelNo(), 5);
        EXPECT_TRUE(
            app.log().Contains(engine::LogType::Error, "Level number cannot be less than 1"));
        // The lookups refuse the number themselves, without help from the setter.
        EXPECT_EQ(level->LevelNoToLevelInLevelGroupId(bad), -1);
        EXPECT_EQ(level->LevelNoToLevelGroupNo(bad), -1);
        EXPECT_EQ(level->GetLevelGroupPrefabForLevel(bad), nullptr);
    }
}

TEST_F(LevelServiceNoLoopTest, RefusesALevelBeyondAFunnelWithoutLoop) {
    // A valid level first, so that the refusal of 4 shows as an unchanged 2.
    level->SetCurrentLevelNo(2);
    level->SetCurrentLevelNo(4);
    EXPECT_EQ(level->CurrentLevelNo(), 2);
    EXPECT_TRUE(
        app.log().Contains(engine::LogType::Error,
                           "SHOULD NOT HAPPEN! Could not find level group id for level no: 4"));
    EXPECT_EQ(level->LevelNoToLevelGroupNo(4), -1);
    EXPECT_TRUE(
        app.log().Contains(engine::LogType::Error,
                           "SHOULD NOT HAPPEN! Could not find level group number for level no: 4"));
    EXPECT_EQ(level->LevelNoToLevelInLevelGroupId(4), -1);
}

TEST_F(LevelServiceTest, WaveIdsRaiseTheFurthestWaveButNeverLowerIt) {
    level->SetCurrentWaveId(3);
    level->SetCurrentWaveId(0);
    EXPECT_EQ(level->CurrentWaveId(), 0);
    EXPECT_EQ(level->MaxReachedWaveId, 3);
    // Written directly, the furthest wave can go down; just the setter of the current wave holds
    // it up.
    level->MaxReachedWaveId = 0;
    EXPECT_EQ(level->MaxReachedWaveId, 0);
}

TEST_F(LevelServiceTest, TheGroupInPlayGivesTheLevelAndItsWaves) {
    EXPECT_EQ(level->CurrentLevelData(), nullptr);
    EXPECT_EQ(level->TotalWaves(), 0);
    auto& go = engine::GameObject::Create("LevelGroup");
    auto& group = go.AddComponent<LevelGroup>();
    // The current level is 1 here, so this is the data of group A, shared with the prefab.
    group.Data = level->CurrentLevelGroupPrefab()->Data;
    level->SetCurrentLevelGroupInstance(engine::Ref<LevelGroup>(group));
    level->SetCurrentLevelNo(2);  // second level of group A
    // Level 2 has index 1 in A, the last of its two levels, and 3 waves.
    EXPECT_EQ(level->TotalWaves(), 3);
    EXPECT_TRUE(level->IsLastLevelData());
    // The service keeps an engine::Ref, so after the object is destroyed the lookup yields null
    // instead of a dangling group.
    engine::DestroyImmediate(&go);
    EXPECT_EQ(level->CurrentLevelData(), nullptr) << "a destroyed group is never read";
}

TEST_F(LevelServiceTest, ASaveWithoutTheRecordStartsAtLevelOne) {
    // Moves away from level 1, so the 1 after loading is a reset and not a leftover.
    level->SetCurrentLevelNo(7);
    LoadSave();
    EXPECT_EQ(level->CurrentLevelNo(), 1);
    EXPECT_EQ(level->CurrentWaveId(), 0);
    EXPECT_EQ(level->MaxReachedWaveId, 0);
}

TEST_F(LevelServiceTest, HostileSavedNumbersAreRepairedAtLoad) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // Levels 1 and 2 have 3 waves, level 3 one, level 5 (looped) five.
    const struct {
        int32_t level, furthest, wave;
        int wantLevel, wantFurthest, wantWave;
        bool warned;
    } cases[] = {
        {2, 2, 1, 2, 2, 1, false},        // as the game writes it
        {5, 4, 4, 5, 4, 4, false},        // the last wave of a looped level
        {1, 0, kMax, 1, 0, 0, true},      // the boot must not overflow on this one
        {2, kMax, 1, 2, 1, 1, true},      // further than the level goes
        {1, -5, -3, 1, 0, 0, true},       // below the first wave
        {3, 0, 1, 3, 0, 0, true},         // a wave the level does not have
        {kMax, 0, 0, kMax, 0, 0, false},  // the win holds the largest number
        {kMin, 1, 1, 1, 1, 1, false},     // refused by the setter (an error): level 1 stays
        {0, 1, 1, 1, 1, 1, false},
    };
    for (const auto& c : cases) {
        // A refused level leaves the one in force, so each case starts from 1 and not from the
        // level of the case before.
        level->SetCurrentLevelNo(1);
        hexpulse::test::ForgedRecord forged("LevelService");
        forged.Set<int32_t>("CurrentLevelNo", c.level)
            .Set<int32_t>("MaxReachedWaveId", c.furthest)
            .Set<int32_t>("CurrentWaveId", c.wave);
        // Registered before the save is written, so the forged numbers go into the file under the
        // service's name.
        forged.RegisterSaveable();
        WriteSave();
        // Opened after writing, so the warnings it holds come from loading.
        engine::LogCapture log;
        LoadSave();
        EXPECT_EQ(level->CurrentLevelNo(), c.wantLevel) << c.level;
        EXPECT_EQ(level->MaxReachedWaveId, c.wantFurthest) << c.level << " " << c.furthest;
        EXPECT_EQ(level->CurrentWaveId(), c.wantWave) << c.level << " " << c.wave;
        EXPECT_EQ(log.Contains(engine::LogType::Warning, "of LevelService is out of range"),
                  c.warned)
            << c.level << " " << c.furthest << " " << c.wave;
    }
}

}  // namespace
