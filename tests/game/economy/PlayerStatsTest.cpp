// The player-wide stats from the owned upgrades, the player service's record and the rarity table.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/core/ConfigsData.h"
#include "game/core/save/SaveExtension.h"
#include "game/economy/ActorData.h"
#include "game/economy/PlayerConfig.h"
#include "game/economy/PlayerService.h"
#include "game/economy/RarityConfig.h"
#include "game/economy/StatGroup.h"
#include "game/economy/UpgradesConfig.h"
#include "game/economy/UpgradesService.h"
#include "game/economy/WalletService.h"
#include "game/flow/LevelService.h"
#include "tests/game/GameFixture.h"

using namespace game;

namespace {

// Builds a group with one level per value: the value at index 0 becomes level 1. The stat type is
// taken from what the group's own list holds, so callers name only the group class.
template <typename G, typename V>
std::shared_ptr<G> Group(std::vector<V> values) {
    auto g = std::make_shared<G>();
    std::vector<std::remove_cvref_t<decltype(g->Stats()[0])>> stats(values.size());
    for (size_t i = 0; i < values.size(); ++i) stats[i].Value = values[i];
    g->SetStats(std::move(stats));
    return g;
}

// The upgrades service holds the owned levels that the player service reads, so it is registered
// and loaded before a test creates a PlayerService.
class PlayerStatsTest : public hexpulse::test::GameFixture {
protected:
    PlayerStatsTest() {
        Add<WalletService>();
        Add<LevelService>();
        upgrades = &Add<UpgradesService>();
        LoadSave();
    }
    // Makes a definition whose three groups have a single level each, and records its owned level
    // under its name. The level map is copied, extended and set back, so entries made by earlier
    // calls remain.
    std::shared_ptr<ActorData> Troop(const char* name, int level, int hp, int damage, float dodge) {
        auto t = std::make_shared<ActorData>();
        t->name = name;
        t->Stats = {Group<MaxHpValueStatGroup>(std::vector<int>{hp}),
                    Group<DamageValueStatGroup>(std::vector<int>{damage}),
                    Group<DodgeValueStatGroup>(std::vector<float>{dodge})};
        auto levels = upgrades->UpgradesLevels();
        levels[name] = level;
        upgrades->SetUpgradesLevels(levels);
        return t;
    }
    UpgradesService* upgrades = nullptr;
};

TEST_F(PlayerStatsTest, BaseHealthPlusTheStatsOfEveryOwnedUpgrade) {
    // Replaces the configured definitions, so only these four can contribute. They must be in
    // place before Init, after which the totals are read.
    ConfigsData::Upgrades()->UpgradeDatas = {
        Troop("A", 1, 20, 150, 0.1f), Troop("B", 1, 35, 99, 0.05f),
        Troop("Unowned", 0, 500, 500, 0.5f),
        Troop("PastItsStats", 4, 500, 500, 0.5f)};  // its groups have one level: nothing
    PlayerService player;
    player.Init();
    // Base health of 100 plus 20 and 35; level 0 adds nothing.
    EXPECT_EQ(player.Stats().MaxHp(), 155);
    // Each damage value is divided by 100 and truncated on its own: 150 gives 1 and 99 gives 0.
    // Summing first would give 249 / 100 = 2 and a multiplier of 3.
    EXPECT_EQ(player.Stats().DamageMultiplier(), 2);  // 1 + 1 + 0
    EXPECT_FLOAT_EQ(player.Stats().Dodge(), 0.15f);
}

TEST_F(PlayerStatsTest, ApplyingOneValueByItsKind) {
    float f = 2.0f;
    // Multiply scales by one plus the value: 2 * 1.5 = 3. Add then gives 3 + 0.5 = 3.5.
    PlayerStats::ApplyStatValue(f, 0.5f, StatApplyType::Multiply);
    EXPECT_FLOAT_EQ(f, 3.0f);
    PlayerStats::ApplyStatValue(f, 0.5f, StatApplyType::Add);
    EXPECT_FLOAT_EQ(f, 3.5f);
    const struct {
        int stat;
        float value;
        StatApplyType type;
        int result;
    } floats[] = {{10, 0.25f, StatApplyType::Multiply, 12},  // 12.5 to the even 12
                  {10, 0.35f, StatApplyType::Multiply, 14},
                  {10, 2.5f, StatApplyType::Add, 12},
                  {10, 3.5f, StatApplyType::Add, 14}};
    // A float value on an int stat is worked out as a fraction and then rounded, with halves going
    // to the even number: 10 * 1.35 = 13.5 becomes 14, and 10 + 2.5 = 12.5 becomes 12.
    for (const auto& c : floats) {
        int s = c.stat;
        PlayerStats::ApplyStatValue(s, c.value, c.type);
        EXPECT_EQ(s, c.result) << c.value;
    }
    int s = 10;
    // An int value adds its whole hundreds instead of scaling the stat: 10 + 2 = 12, where a
    // factor of 3.5 would give 35.
    PlayerStats::ApplyStatValue(s, 250, StatApplyType::Multiply);  // 250 / 100 truncated
    EXPECT_EQ(s, 12);
    PlayerStats::ApplyStatValue(s, 7, StatApplyType::Add);
    EXPECT_EQ(s, 19);
}

TEST_F(PlayerStatsTest, TheHighscoreIsTheOnlySavedValueAndTheRarityTableAnswersByRarity) {
    PlayerService player;
    player.SetHighscore(42);
    const auto saved = SaveExtension::GetSaveData(&player);
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->Properties.size(), 1u);
    EXPECT_EQ(saved->Properties[0].Name, "Highscore");
    PlayerService again;
    SaveExtension::SetFromSaveData(&again, &*saved);
    EXPECT_EQ(again.Highscore(), 42);
    SaveData hostile;
    // A string where the int highscore belongs. The target already holds 42, so the check shows
    // that a value of the wrong type leaves the current one in place rather than resetting it.
    hostile.Properties.push_back({"Highscore", engine::nrbf::Value("lots")});
    SaveExtension::SetFromSaveData(&again, &hostile);  // does not fit: counts as missing
    EXPECT_EQ(again.Highscore(), 42);

    RarityConfig rarities;
    // Two rows share a rarity to pin down that the first match wins; a rarity without a row yields
    // null.
    rarities.Rarities = {{ItemRarity::Rare, "Rare", 0.3f}, {ItemRarity::Rare, "Second", 0.1f}};
    ASSERT_NE(rarities.GetRarityData(ItemRarity::Rare), nullptr);
    EXPECT_EQ(rarities.GetRarityData(ItemRarity::Rare)->Name, "Rare");
    EXPECT_EQ(rarities.GetRarityData(ItemRarity::Epic), nullptr);
    ASSERT_TRUE(ConfigsData::Player());
    EXPECT_EQ(ConfigsData::Player()->BaseHp, 100);
}

}  // namespace
