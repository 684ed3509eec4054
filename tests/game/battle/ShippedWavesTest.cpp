/*
 * Plays the wave configuration against the real battle code, so a data change that makes a wave
 * unspawnable or upsets the first level's balance fails here. One test walks funnels, level
 * groups, levels, waves and batches and asks the battle for a troop per batch; the other fights
 * the opening level twice on a hand-built board. Both rest on the battle, board, group and manager
 * that the fixture shares.
 */
#include <gtest/gtest.h>

#include "engine/resources/Templates.h"
#include "game/battle/Teams.h"
#include "game/flow/LevelFunnelConfig.h"
#include "tests/game/battle/BattleFixture.h"

using namespace game;
using hexpulse::test::BattleFixture;

class ShippedWavesTest : public BattleFixture {};

// Every shipped wave can end: it has enemies whose template makes a troop, or a castle to raze.
TEST_F(ShippedWavesTest, EveryWaveOfEveryGroupHasEnemiesThatSpawn) {
    auto funnel = ConfigsData::LevelFunnel();
    ASSERT_TRUE(funnel);
    int waves = 0;
    for (const auto& funnelData : funnel->LevelFunnels) {
        const auto& f = *funnelData;
        for (const auto* list : {&f.NonLoopedLevelGroups, &f.LoopedLevelGroups}) {
            for (const auto& prefab : *list) {
                // ASSERT stops the test where the next line would dereference a null; the EXPECT
                // checks further in let the walk go on and report every bad batch in one run.
                ASSERT_TRUE(prefab.Data) << prefab.Template;
                for (const auto& level : prefab.Data->LevelsData) {
                    for (const auto& wave : level.Waves) {
                        ++waves;
                        int enemies = 0;
                        for (const auto& batch : wave.Batches) {
                            ASSERT_TRUE(batch.EnemyTroop) << prefab.Template;
                            EXPECT_NE(battle->GetTroop(*batch.EnemyTroop), nullptr)
                                << batch.EnemyTroop->ActorPrefab;
                            enemies += batch.EnemyCount;
                        }
                        // The sum is taken over the wave, so a batch with a count of 0 passes as
                        // long as another one brings enemies. Waves with a castle need enemies
                        // too.
                        EXPECT_GT(enemies, 0) << prefab.Template;
                        if (wave.HasCastle) {
                            EXPECT_GT(wave.CastleHP, 0) << prefab.Template;
                        }
                    }
                }
            }
        }
    }
    // Without this count, a funnel with empty lists would pass with nothing checked.
    EXPECT_GT(waves, 0);
}

// The first level against the swordsmen a new player's barracks makes: a source left alone falls,
// a source with defenders stands through both waves.
TEST_F(ShippedWavesTest, FirstLevelIsLostUndefendedAndWonByAFewLevelOneSwordsmen) {
    auto funnel = ConfigsData::LevelFunnel();
    const LevelData& level = funnel->LevelFunnels[0]->NonLoopedLevelGroups[0].Data->LevelsData[0];
    // Plays the waves in order until one is not won. The source is made once per run, so damage
    // from the first wave carries into the second. Clearing the troops and sources first keeps the
    // second run independent of the first.
    auto run = [&](int defendersPerWave) {
        battle->RemoveAllRemainingTroops();
        board->sources.clear();
        auto& source = board->AddSource({0, 0, -6}, 150);  // an unupgraded source
        board->spawn = {0, 0, 8};
        manager = std::make_shared<EnemyManager>();
        int won = 0;
        for (const WaveData& wave : level.Waves) {
            // The inner loop reads a win from this counter, so it has to be back at 0 before each
            // wave.
            group->wins = 0;
            manager->SetWaveData(wave);
            StartBattle();
            manager->StartSpawning(true);
            battle->SetFirstPulseAfterBattleStart(true);
            // The barracks sends a swordsman now and then while the wave lasts.
            int sent = 0;
            const float start = Now();
            while (Now() - start < 120.0f && group->wins == 0 && !source.IsDead()) {
                // The n-th swordsman is due at 4 * n seconds: with three per wave they come at 0,
                // 4 and 8 seconds. The 120 second limit ends a wave that neither side can finish,
                // which then counts as not won.
                if (sent < defendersPerWave && Now() - start >= 4.0f * static_cast<float>(sent)) {
                    Spawn(Swordsman(), Teams::Player, {0, 0, -4}).OnSpawn();
                    ++sent;
                }
                Frame();
            }
            if (group->wins == 0) break;
            ++won;
            battle->RemoveAllRemainingTroops();
        }
        return std::make_pair(won, source.IsDead());
    };
    auto [wonAlone, fellAlone] = run(0);
    EXPECT_TRUE(fellAlone);
    EXPECT_EQ(wonAlone, 0);
    auto [wonDefended, fellDefended] = run(3);
    EXPECT_FALSE(fellDefended);
    EXPECT_EQ(wonDefended, static_cast<int>(level.Waves.size()));
}
