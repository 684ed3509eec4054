/*
 * Checks how single stats turn into display text, apply and compare, and how stat groups pick a
 * stat by level. The display and comparison tests work on bare stat objects and need no services.
 * The group tests use the game fixture because they read the log and take names and icons from the
 * stat settings. Levels count from 1, and a group asked to display a level it lacks falls back to
 * its last one with a warning.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/economy/StatGroup.h"
#include "tests/game/GameFixture.h"

using namespace game;

namespace {

// Makes a stat from a bare value, so that each expectation fits on one line.
template <typename S>
S StatOf(typename S::ValueType v) {
    S s;
    s.Value = v;
    return s;
}

TEST(StatDisplay, FractionsRoundHalfToEvenFromFloatMaths) {
    // 0.125 * 100 is 12.5, which goes to the even 12.
    EXPECT_EQ(StatOf<DodgeValueStat>(0.125f).GetDisplayedData(nullptr, nullptr).Value, "12%");
    // Depends on float arithmetic: the float nearest 0.025 is slightly larger, but its product
    // with 100 rounds to exactly 2.5 in float, giving -2. In double the excess would survive and
    // give -3.
    EXPECT_EQ(StatOf<MoveSpeedStat>(-0.025f).GetDisplayedData(nullptr, nullptr).Value, "-2%");
    EXPECT_EQ(StatOf<AttackSpeedStat>(0.135f).GetDisplayedData(nullptr, nullptr).Value, "14%");
    const auto range15 = StatOf<RangeValueStat>(1.5f), range20 = StatOf<RangeValueStat>(2.0f);
    // With a target of the same kind the text is the difference, target minus own: 2.0 - 1.5 =
    // 0.5, shown as 50%.
    EXPECT_EQ(range15.GetDisplayedData(&range20, nullptr).Value, "50%");
    EXPECT_EQ(StatOf<DamageValueStat>(2).GetDisplayedData(nullptr, nullptr).Value, "200%");
    EXPECT_EQ(StatOf<ArmorStat>(-1).GetDisplayedData(nullptr, nullptr).Value, "-100%");
    const auto hp120 = StatOf<MaxHpValueStat>(120), hp150 = StatOf<MaxHpValueStat>(150);
    // Health is shown without the factor of 100 that damage and armor get: 150 - 120 = 30 reads
    // 30%.
    EXPECT_EQ(hp120.GetDisplayedData(&hp150, nullptr).Value, "30%");
    EXPECT_EQ(hp120.GetDisplayedData(nullptr, nullptr).Value, "120%");
    // A target of another kind is no target.
    EXPECT_EQ(range15.GetDisplayedData(&hp150, nullptr).Value, "150%");
}

TEST(StatDisplay, KindsApplyAndCompare) {
    EXPECT_EQ(StatOf<DamageValueStat>(1).StatApplyType(), StatApplyType::Multiply);
    EXPECT_EQ(StatOf<ArmorStat>(1).StatApplyType(), StatApplyType::Multiply);
    EXPECT_EQ(StatOf<MaxHpValueStat>(1).StatApplyType(), StatApplyType::Add);
    EXPECT_EQ(StatOf<DodgeValueStat>(1).StatApplyType(), StatApplyType::Add);
    const auto a = StatOf<RangeValueStat>(1.0f), b = StatOf<RangeValueStat>(2.0f),
               nan = StatOf<RangeValueStat>(NAN);
    const auto other = StatOf<MoveSpeedStat>(5.0f);
    EXPECT_EQ(a.CompareTo(&b), -1);
    EXPECT_EQ(b.CompareTo(&a), 1);
    EXPECT_EQ(a.CompareTo(&a), 0);
    // NaN sorts below a number, although both < and > would be false for it.
    EXPECT_EQ(nan.CompareTo(&a), -1);
    // Zero also stands for "not comparable", for another kind or null, so a result of 0 does not
    // prove equal values.
    EXPECT_EQ(a.CompareTo(&other), 0);
    EXPECT_EQ(a.CompareTo(nullptr), 0);
}

class StatGroupTest : public hexpulse::test::GameFixture {};

TEST_F(StatGroupTest, LevelsOutsideTheGroupAreLoggedAndShownAtTheLastLevel) {
    auto g = std::make_shared<DodgeValueStatGroup>();
    g->SetStats({StatOf<DodgeValueStat>(0.1f), StatOf<DodgeValueStat>(0.2f),
                 StatOf<DodgeValueStat>(0.35f)});
    EXPECT_EQ(g->MaxLevel(), 3);
    // The two levels just outside the valid range of 1 to 3.
    for (int bad : {0, 4}) {
        // Cleared on each pass, so a message from the previous level cannot satisfy the check.
        app.log().Clear();
        EXPECT_EQ(g->GetByLevel(bad), nullptr);
        EXPECT_TRUE(app.log().Contains(engine::LogType::Error,
                                       "There is no stat with level " + std::to_string(bad)));
    }
    EXPECT_NE(g->GetByLevel(3), nullptr);

    app.log().Clear();
    StatDisplayData d = g->GetDisplayedData(3, false, -1);
    EXPECT_EQ(d.Value, "35%");
    EXPECT_EQ(d.Name, "Dodge") << "name and icon come from the stat settings";
    EXPECT_EQ(d.Icon, "Icon_Dodge");
    EXPECT_EQ(app.log().Count(engine::LogType::Warning), 0u);
    // Too low falls back the same way as too high: level 0 shows the last level's 35%, not the
    // first level's 10%.
    for (int bad : {5, 0}) {
        app.log().Clear();
        EXPECT_EQ(g->GetDisplayedData(bad, false, -1).Value, "35%");
        EXPECT_TRUE(
            app.log().Contains(engine::LogType::Warning,
                               "Can't get DodgeValueStat stat for lvl: " + std::to_string(bad)));
    }
    EXPECT_EQ(g->GetDisplayedData(1, true, 1).Value, "10%") << "level 2 minus level 1";

    // Without levels there is no last one to fall back on, so even the name and icon stay empty.
    auto empty = std::make_shared<MoveSpeedStatGroup>();
    app.log().Clear();
    const StatDisplayData e = empty->GetDisplayedData(1, false, -1);
    EXPECT_TRUE(e.Value.empty() && e.Name.empty() && e.Icon.empty());
    EXPECT_EQ(app.log().Count(engine::LogType::Warning), 1u);
}

TEST_F(StatGroupTest, ADeltaPastAShorterGroupShowsTheValueAlone) {
    auto g = std::make_shared<DamageValueStatGroup>();
    g->SetStats({StatOf<DamageValueStat>(1), StatOf<DamageValueStat>(2)});
    app.log().Clear();
    // The delta needs level 3, which a group of two lacks, so level 2's own value is shown: 2 *
    // 100 = 200%.
    EXPECT_EQ(g->GetDisplayedData(2, true, 2).Value, "200%");
    EXPECT_TRUE(app.log().Contains(engine::LogType::Warning,
                                   "Can't get DamageValueStat stat delta for lvl: 3"));
}

TEST_F(StatGroupTest, TheSettingsFindRowsByExactGroupClass) {
    auto config = ConfigsData::StatsConfig();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->statViewDatas.size(), 7u);
    ASSERT_NE(config->GetStatViewData<RangeValueStatGroup>(), nullptr);
    EXPECT_EQ(config->GetStatViewData<RangeValueStatGroup>()->Name, "Range");
    // The settings hold a row for RangeValueStatGroup, yet asking with the StatGroup template type
    // finds nothing: the lookup compares exact types.
    EXPECT_EQ(config->GetStatViewData<StatGroup<RangeValueStat>>(), nullptr)
        << "no base-class match";
}

}  // namespace
