/*
 * Drives an enemy manager frame by frame and checks when enemies appear, how their stats scale,
 * what wins the level and what is left on troops and castle once the manager is gone. The wave
 * tests fill a WaveData and call SetWaveData, StartBattle and StartSpawning in that order, then
 * let Run advance the frames. Deaths are caused by direct hits far above the health, and wins are
 * read from the fixture's group.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "game/battle/EnemyCastle.h"
#include "game/battle/Teams.h"
#include "game/core/ConfigsData.h"
#include "game/economy/WalletService.h"
#include "game/flow/BoardConfig.h"
#include "tests/game/battle/BattleFixture.h"

using namespace game;
using hexpulse::test::BattleFixture;

class EnemyWaveTest : public BattleFixture {
protected:
    // The castle is assigned before any test sets a wave, so that a castle wave has one to bring
    // up and a plain wave one to hide. The pointer kept here does not own it; the component
    // belongs to its game object.
    EnemyWaveTest() {
        board->AddSource({0, 0, -30}, 100000);
        manager = std::make_shared<EnemyManager>();
        auto& castleGo = engine::GameObject::Create("Castle");
        castleGo.transform().SetPosition({0, 0, 40});
        castle = &castleGo.AddComponent<EnemyCastle>();
        manager->AssignEnemyCastle(*castle);
    }
    // The interval runs from each enemy of this batch to the next enemy, even when that one opens
    // the following batch. A multiplier of 1 leaves the stats as they are.
    static Batch MakeBatch(float interval, int count, std::shared_ptr<ActorData> troop,
                           float multiplier = 1.0f) {
        Batch b;
        b.SpawnInterval = interval;
        b.EnemyCount = count;
        b.StatsMultiplier = multiplier;
        b.EnemyTroop = std::move(troop);
        return b;
    }
    // Runs frames until `until` seconds after the start, pulsing at `pulseAt`; answers spawn times.
    std::vector<float> Run(float pulseAt, float until) {
        std::vector<float> times;
        const float start = Now();
        // Starting from zero relies on the manager's total starting again with each wave. A total
        // left over from an earlier wave would be logged as a spawn in the very first frame.
        int spawned = 0;
        while (Now() - start < until) {
            // The pulse is set before the frame runs, so that same frame can already react to it.
            if (!battle->FirstPulseAfterBattleStart() && Now() - start >= pulseAt)
                battle->SetFirstPulseAfterBattleStart(true);
            Frame();
            // Adds one time per frame however many enemies came in it, so the number of times
            // equals the number of spawns only while no two share a frame.
            if (manager->TotalEnemySpawned() > spawned) {
                spawned = manager->TotalEnemySpawned();
                times.push_back(Now() - start);
            }
        }
        return times;
    }
    EnemyCastle* castle = nullptr;
};

TEST_F(EnemyWaveTest, FirstEnemyWaitsForBothTheStartDelayAndTheFirstPulse) {
    // The later of the two conditions decides. With a delay of 3 s, a pulse at 5 s gives 5, and a
    // pulse at 1 s still gives 3.
    const std::pair<float, float> cases[] = {{5.0f, 5.0f}, {1.0f, 3.0f}};
    for (auto [pulse, expected] : cases) {
        WaveData wave;
        wave.WaveStartDelay = 3.0f;
        wave.Batches = {MakeBatch(100.0f, 1, Grunt())};
        battle->SetFirstPulseAfterBattleStart(false);
        manager->SetWaveData(wave);
        StartBattle();
        manager->StartSpawning(true);
        auto times = Run(pulse, expected + 0.5f);
        ASSERT_EQ(times.size(), 1u) << pulse;
        EXPECT_GT(times[0], expected) << pulse;
        // The spawn may come up to two frames late, 2 / 64 = 0.03125 s.
        EXPECT_LE(times[0], expected + 2.0f / 64.0f) << pulse;
        // Battle and manager serve the next case as well, so this case's enemy has to go first.
        battle->RemoveAllRemainingTroops();
    }
}

TEST_F(EnemyWaveTest, BatchesFollowThePreviousEnemysIntervalAndScaleTheirStats) {
    WaveData wave;
    wave.Batches = {MakeBatch(1.0f, 3, Grunt()), MakeBatch(4.0f, 2, Grunt(), 1.5f)};
    manager->SetWaveData(wave);
    StartBattle();
    manager->StartSpawning(true);
    auto times = Run(0.0f, 8.0f);
    ASSERT_EQ(times.size(), 5u);
    const float t0 = times[0];
    // The fourth enemy opens the second batch but follows the third by the first batch's 1 s. The
    // 4 s interval shows only between the fourth and the fifth, 3 + 4 = 7.
    const float expected[] = {0.0f, 1.0f, 2.0f, 3.0f, 7.0f};
    // Each spawn comes in the first frame strictly after its time, so each may run a frame late.
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_GT(times[i] - t0, expected[i] - 1e-4f) << i;
        // Lateness adds up because each wait starts at the actual spawn before it: the fifth enemy
        // may be 4 / 64 = 0.0625 s late.
        EXPECT_LE(times[i] - t0, expected[i] + static_cast<float>(i) / 64.0f + 1e-4f) << i;
    }
    // Grunt: health 40, damage 6, armour 0; the second batch is 1.5 times as strong.
    auto* last = battle->AllTroops().back().get();
    EXPECT_EQ(last->ActorStats.Health, 60);
    EXPECT_EQ(last->GetHealth()->CurrentHealth(), 60);
    EXPECT_EQ(last->ActorStats.Damage, 9);
    EXPECT_EQ(last->TeamId(), Teams::Enemy);
    EXPECT_EQ(last->transform().position().y, 0.0f);
}

TEST_F(EnemyWaveTest, StatsMultiplierFloorsHealthDamageAndArmour) {
    auto data = std::make_shared<ActorData>(*Actor("Configs/Enemies/Brute"));
    TroopActor& t = Spawn(data, Teams::Enemy, {0, 0, 0});
    t.ActorStats.Health = 11;
    t.ActorStats.Damage = 5;
    t.ActorStats.Armor = 1;
    // 16.5, 7.5 and 1.5 become 16, 7 and 1; rounding to the nearest would turn the last into 2.
    // The troop is already spawned, so its health pool must take over the new maximum too.
    t.ApplyStatsMultiplier(1.5f);
    EXPECT_EQ(t.ActorStats.Health, 16);
    EXPECT_EQ(t.ActorStats.Damage, 7);
    EXPECT_EQ(t.ActorStats.Armor, 1);
    EXPECT_EQ(t.GetHealth()->MaxHealth(), 16);
}

TEST_F(EnemyWaveTest, AllEnemiesDeadWinsOnceAndASpawnWithoutATroopStillCounts) {
    // A copy, so that the first batch keeps a Grunt whose prefab exists.
    auto broken = std::make_shared<ActorData>(*Grunt());
    broken->ActorPrefab = "NoSuchTroop";
    WaveData wave;
    wave.Batches = {MakeBatch(0.1f, 2, Grunt()), MakeBatch(0.1f, 1, broken)};
    manager->SetWaveData(wave);
    StartBattle();
    manager->StartSpawning(true);
    engine::LogCapture capture;
    Run(0.0f, 1.0f);
    EXPECT_EQ(manager->TotalEnemySpawned(), 3);
    // The enemy that could not be created counts as spawned and dead at once. If it counted only
    // as spawned, killing the two real ones would leave the wave at 2 of 3 and never win it.
    EXPECT_EQ(manager->TotalEnemiesDead(), 1);
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "NoSuchTroop"));
    EXPECT_EQ(group->wins, 0);
    // This is a copy of the list, so the loop does not depend on what the deaths do to the
    // battle's own.
    auto troops = battle->AllTroops();
    for (auto& t : troops) t->ApplyDamage(DamageData(1000, {}, nullptr));
    EXPECT_EQ(group->wins, 1);
}

TEST_F(EnemyWaveTest, CastleWaveIsWonOnlyByTheCastleWhichPaysAndCanBeMetAgain) {
    WaveData wave;
    wave.HasCastle = true;
    wave.CastleHP = 50;
    wave.Batches = {MakeBatch(0.1f, 1, Grunt())};
    manager->SetWaveData(wave);
    EXPECT_TRUE(manager->CanAttackCastle);
    auto& asker = engine::GameObject::Create("Asker").transform();
    EXPECT_EQ(battle->FindEnemySource(Teams::Player), castle);
    StartBattle();
    manager->StartSpawning(true);
    Run(0.0f, 0.3f);
    for (auto& t : battle->AllTroops()) t->ApplyDamage(DamageData(1000, {}, nullptr));
    // With the castle standing, the death of every enemy is not a win.
    EXPECT_EQ(group->wins, 0);
    // With no enemy troop left alive, the search for the nearest enemy ends at the castle.
    EXPECT_EQ(battle->FindNearestEnemy(Teams::Player, asker), castle);
    const int gold = Service::Wallet().GetAmountOf(CurrencyType::Gold);
    EXPECT_EQ(castle->ApplyDamage(DamageData(80, {}, nullptr)), 50.0f);
    EXPECT_TRUE(castle->IsDead());
    EXPECT_EQ(group->wins, 1);
    // A hit on the fallen castle deals nothing. The gold is compared only after it, so a second
    // payment would show up.
    EXPECT_EQ(castle->ApplyDamage(DamageData(80, {}, nullptr)), 0.0f);
    EXPECT_EQ(Service::Wallet().GetAmountOf(CurrencyType::Gold),
              gold + ConfigsData::Board()->CastleRaidWinCoinAmount);

    // A plain wave hides it; a later castle wave brings it back whole, and it wins once again.
    WaveData plain;
    plain.Batches = {MakeBatch(0.1f, 1, Grunt())};
    manager->SetWaveData(plain);
    EXPECT_EQ(battle->FindEnemySource(Teams::Player), nullptr);
    manager->SetWaveData(wave);
    // The same wave is set twice on purpose: if that left two death handlers on the castle, its
    // fall could count as two wins and the total below would not be 2.
    manager->SetWaveData(wave);
    EXPECT_FALSE(castle->IsDead());
    EXPECT_EQ(castle->GetHealth()->CurrentHealth(), 50);
    castle->ApplyDamage(DamageData(50, {}, nullptr));
    EXPECT_EQ(group->wins, 2);
}

TEST_F(EnemyWaveTest, AManagerGoneBeforeItsEnemiesLeavesNoHandlerOnThemOrTheCastle) {
    WaveData wave;
    wave.HasCastle = true;
    wave.CastleHP = 50;
    wave.Batches = {MakeBatch(0.1f, 2, Grunt())};
    manager->SetWaveData(wave);
    StartBattle();
    manager->StartSpawning(true);
    Run(0.0f, 0.5f);
    auto troops = battle->AllTroops();
    ASSERT_EQ(troops.size(), 2u);
    std::vector<size_t> before;
    // Counts are taken per troop and compared by difference, because others may listen to the same
    // death.
    for (auto& t : troops) before.push_back(t->OnDeath.Count());
    const size_t castleBefore = castle->OnDeath.Count();
    // The level group goes mid-wave and takes its manager with it.
    manager.reset();
    for (size_t i = 0; i < troops.size(); ++i)
        EXPECT_EQ(troops[i]->OnDeath.Count(), before[i] - 1) << i;
    EXPECT_EQ(castle->OnDeath.Count(), castleBefore - 1);
    // Killing everything now shows that nothing reaches the manager any more: the castle's fall,
    // which wins a castle wave while the manager lives, brings no win.
    for (auto& t : troops) t->ApplyDamage(DamageData(1000, {}, nullptr));
    castle->ApplyDamage(DamageData(80, {}, nullptr));
    EXPECT_EQ(group->wins, 0);
}
