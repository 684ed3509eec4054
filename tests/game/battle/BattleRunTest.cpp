#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/battle/Teams.h"
#include "tests/game/battle/BattleFixture.h"

using namespace game;
using hexpulse::test::BattleFixture;

namespace {

struct Outcome {
    bool won = false;
    int fallenSources = 0;
    int seconds = 0;
};

}  // namespace

class BattleRunTest : public BattleFixture {
protected:
    // A small field: the sources at the bottom, enemies from the top, player swordsmen between.
    Outcome Fight(int sources, float enemyMultiplier, int defenders, int enemies,
                  float maxSeconds = 90.0f) {
        // A fixed seed makes the random choices start the same way in each run.
        engine::Random::InitState(7);
        // Two sources stand at x -2 and 2, each with 200 health.
        for (int i = 0; i < sources; ++i) board->AddSource({-2.0f + 4.0f * i, 0, -6}, 200);
        board->spawn = {0, 0, 8};
        manager = std::make_shared<EnemyManager>();
        WaveData wave;
        wave.WaveStartDelay = 0.5f;
        Batch batch;
        batch.SpawnInterval = 0.8f;
        batch.EnemyCount = enemies;
        batch.StatsMultiplier = enemyMultiplier;
        batch.EnemyTroop = Grunt();
        wave.Batches = {batch};
        manager->SetWaveData(wave);
        StartBattle();
        manager->StartSpawning(true);
        battle->SetFirstPulseAfterBattleStart(true);
        for (int i = 0; i < defenders; ++i) {
            // Four defenders stand one unit apart, at x -1.5, -0.5, 0.5 and 1.5.
            TroopActor& t = Spawn(Swordsman(), Teams::Player, {-1.5f + 1.0f * i, 0, -3});
            t.OnSpawn();
        }
        Outcome o;
        const float start = Now();
        while (Now() - start < maxSeconds && group->wins == 0) {
            Frame();
            // Keeps the first enemy seen, so that its position can still be checked after the
            // fight.
            if (!firstEnemy)
                for (auto& t : battle->AllTroops())
                    if (t && t->TeamId() == Teams::Enemy) firstEnemy = t;
            int fallen = 0;
            for (auto& s : board->sources) fallen += s->IsDead() ? 1 : 0;
            // Losing is not reported by the group, so the loop ends itself once every source is
            // dead; won then stays false.
            if (fallen == sources) break;
        }
        o.won = group->wins > 0;
        for (auto& s : board->sources) o.fallenSources += s->IsDead() ? 1 : 0;
        o.seconds = static_cast<int>(Now() - start);
        return o;
    }
    engine::Ref<TroopActor> firstEnemy;
};

TEST_F(BattleRunTest, DefendersWinTheWaveAndTheTroopsReallyWalked) {
    const Outcome o = Fight(1, 1.0f, 4, 5);
    EXPECT_TRUE(o.won) << o.seconds << " s, spawned " << manager->TotalEnemySpawned() << ", dead "
                       << manager->TotalEnemiesDead();
    EXPECT_EQ(o.fallenSources, 0);
    EXPECT_EQ(manager->TotalEnemiesDead(), 5);
    EXPECT_EQ(group->wins, 1);
    // The first enemy walked from the spawn cell towards the defenders before it fell.
    ASSERT_TRUE(firstEnemy);
    // The spawn point is at z 8 and the defenders start at z -3, so an enemy that never moved
    // would fail here.
    EXPECT_GT(glm::distance(board->spawn, firstEnemy->transform().position()), 3.0f);
}

TEST_F(BattleRunTest, StrongerEnemiesBreakThroughToSourceZeroAndStayAtItsRuin) {
    // Source 0 is the enemy's only base, standing or fallen: once it falls the enemies keep to
    // its place, so the second source stands and the level goes on.
    const Outcome o = Fight(2, 4.0f, 1, 6, 240.0f);
    EXPECT_FALSE(o.won);
    EXPECT_EQ(o.fallenSources, 1);
    EXPECT_TRUE(board->sources[0]->IsDead());
    EXPECT_FALSE(board->sources[1]->IsDead());
}
