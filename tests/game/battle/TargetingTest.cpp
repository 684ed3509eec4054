#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "game/battle/AIMovement.h"
#include "game/battle/EnemyCastle.h"
#include "game/battle/Teams.h"
#include "tests/game/battle/BattleFixture.h"

using namespace game;
using hexpulse::test::BattleFixture;

class TargetingTest : public BattleFixture {};

TEST_F(TargetingTest, NearestEnemyByTeamWithTheBasesAsFallback) {
    auto& s0 = board->AddSource({0, 0, 0}, 50);
    auto& s1 = board->AddSource({4, 0, 0}, 50);
    auto& asker = engine::GameObject::Create("Asker").transform();
    asker.SetPosition({0, 0, 10});
    // No live player troop: the enemy goes for source 0, its base, also once it has fallen.
    EXPECT_EQ(battle->FindNearestEnemy(Teams::Enemy, asker), &s0);
    EXPECT_EQ(battle->FindEnemySource(Teams::Enemy), &s0);
    s0.ApplyDamage(DamageData(50, {}, nullptr));
    ASSERT_TRUE(s0.IsDead());
    EXPECT_EQ(battle->FindNearestEnemy(Teams::Enemy, asker), &s0);
    EXPECT_EQ(battle->FindEnemySource(Teams::Enemy), &s0);
    EXPECT_EQ(battle->FindEnemiesInArea(Teams::Enemy, asker, 100.0f).back(), &s0);
    (void)s1;
    // The player's side has no base on a wave without a castle, and no enemy is alive.
    EXPECT_EQ(battle->FindNearestEnemy(Teams::Player, asker), nullptr);
    EXPECT_EQ(battle->FindEnemySource(3), nullptr);

    // Two enemies at the same distance: the first registered wins; a nearer one beats both.
    TroopActor& a = Spawn(Grunt(), Teams::Enemy, {3, 0, 10});
    TroopActor& b = Spawn(Grunt(), Teams::Enemy, {-3, 0, 10});
    EXPECT_EQ(battle->FindNearestEnemy(Teams::Player, asker), &a);
    TroopActor& c = Spawn(Grunt(), Teams::Enemy, {0, 0, 11});
    EXPECT_EQ(battle->FindNearestEnemy(Teams::Player, asker), &c);
    c.ApplyDamage(DamageData(1000, {}, nullptr));
    EXPECT_EQ(battle->FindNearestEnemy(Teams::Player, asker), &a);
    (void)b;
}

// The centre is at the origin. The swordsman at z 2 and the source at x 2 are both exactly 2 away
// on the ground, yet a radius of 2 returns the troop alone. At 2.5 the one at 2.01 and the source
// join in: troops come first, in spawn order, and the base last.
TEST_F(TargetingTest, AreaCountsTroopsOnTheEdgeButNotABaseOnIt) {
    auto& source = board->AddSource({2, 0, 0}, 50);
    auto& center = engine::GameObject::Create("Center").transform();
    TroopActor& edge = Spawn(Swordsman(), Teams::Player, {0, 5, 2});  // height is not counted
    TroopActor& out = Spawn(Swordsman(), Teams::Player, {2.01f, 0, 0});
    auto hits = battle->FindEnemiesInArea(Teams::Enemy, center, 2.0f);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], &edge);
    hits = battle->FindEnemiesInArea(Teams::Enemy, center, 2.5f);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[1], &out);
    EXPECT_EQ(hits[2], &source);
}

// Despawning differs from dying: the troop leaves the registry at once, a later hit returns 0, and
// the hunters' death handlers are gone from it. The object itself still exists, which is why the
// test can go on reading prey.
TEST_F(TargetingTest, ADespawnedTroopIsNoTargetTakesNoDamageAndIsDroppedByItsHunters) {
    board->AddSource({0, 0, -20}, 500);
    StartBattle();
    TroopActor& prey = Spawn(Swordsman(), Teams::Player, {0, 0, 0});
    TroopActor& h1 = Spawn(Grunt(), Teams::Enemy, {0, 0, 3});
    TroopActor& h2 = Spawn(Grunt(), Teams::Enemy, {1, 0, 3});
    Frame(2);
    ASSERT_EQ(h1.Target(), &prey);
    ASSERT_EQ(h2.Target(), &prey);
    EXPECT_EQ(battle->LiveTroopCount(Teams::Player), 1);
    prey.Despawn();
    EXPECT_EQ(prey.ApplyDamage(DamageData(50, {}, nullptr)), 0.0f);
    EXPECT_EQ(battle->LiveTroopCount(Teams::Player), 0);
    auto& asker = engine::GameObject::Create("Asker").transform();
    EXPECT_NE(battle->FindNearestEnemy(Teams::Enemy, asker), &prey);
    Frame(2);
    // Both hunters have moved on to the source, and nothing holds the despawned troop.
    EXPECT_NE(h1.Target(), &prey);
    EXPECT_NE(h2.Target(), &prey);
    EXPECT_EQ(h1.Target(), board->sources[0].get());
    // A handler left here would tie a hunter to a troop it no longer fights.
    EXPECT_EQ(prey.OnDeath.Count(), 0u);
    for (auto& r : battle->AllTroops()) EXPECT_NE(r.get(), &prey);
}

TEST_F(TargetingTest, ATargetThatDiesSendsItsWatchersBackToIdleAndThenToANewTarget) {
    board->AddSource({0, 0, -20}, 500);
    StartBattle();
    TroopActor& prey = Spawn(Swordsman(), Teams::Player, {0, 0, 0});
    TroopActor& hunter = Spawn(Grunt(), Teams::Enemy, {0, 0, 5});
    Frame(2);
    ASSERT_EQ(hunter.ActorState, ActorState::CHASE);
    prey.ApplyDamage(DamageData(10000, {}, nullptr));
    // The hunter is idle before any frame has run, so the change happens inside ApplyDamage,
    // through the death event. Choosing the source as its new target takes the frames that follow.
    EXPECT_EQ(hunter.ActorState, ActorState::IDLE);
    EXPECT_EQ(hunter.Target(), nullptr);
    Frame(2);
    EXPECT_EQ(hunter.Target(), board->sources[0].get());
}

TEST_F(TargetingTest, TheRegistryWalkSkipsNobodyWhenTroopsFallOrVanishUnderIt) {
    board->AddSource({0, 0, -20}, 500);
    StartBattle();
    TroopActor& dead = Spawn(Grunt(), Teams::Enemy, {0, 0, 3});
    TroopActor& gone = Spawn(Grunt(), Teams::Enemy, {1, 0, 3});
    TroopActor& c = Spawn(Grunt(), Teams::Enemy, {2, 0, 3});
    TroopActor& d = Spawn(Grunt(), Teams::Enemy, {3, 0, 3});
    // One troop dies through damage and the other is destroyed outright, so the registry has to
    // cope with both kinds of gap ahead of c and d.
    dead.ApplyDamage(DamageData(1000, {}, nullptr));
    engine::DestroyImmediate(&gone.gameObject());
    // A single direct update, not Frame: c and d must both start chasing in this one walk. If
    // removing an entry shifted the list under the index, one of them would be passed over and
    // still be idle.
    battle->OnUpdate();
    EXPECT_EQ(c.ActorState, ActorState::CHASE);
    EXPECT_EQ(d.ActorState, ActorState::CHASE);
    EXPECT_EQ(battle->AllTroops().size(), 2u);
    EXPECT_EQ(battle->LiveTroopCount(Teams::Enemy), 2);
}

TEST_F(TargetingTest, AHitThatEndsTheWaveMidwayLeavesTheRestUntouched) {
    TroopActor& a = Spawn(Swordsman(), Teams::Player, {0, 0, 0});
    TroopActor& b = Spawn(Swordsman(), Teams::Player, {0.5f, 0, 0});
    // The first hit on a clears the battlefield while the loop below is still going through its
    // list of hits, so b is reached after it has been despawned. Only a loses its 10 points.
    a.AddOnDamageTaken([&](IDamageReceiver&, float) { battle->RemoveAllRemainingTroops(); }, this);
    auto& center = engine::GameObject::Create("Center").transform();
    for (IDamageReceiver* r : battle->FindEnemiesInArea(Teams::Enemy, center, 2.0f))
        r->ApplyDamage(DamageData(10, {}, nullptr));
    EXPECT_EQ(a.GetHealth()->CurrentHealth(), 90);
    EXPECT_EQ(b.GetHealth()->CurrentHealth(), 100);  // despawned by the wave's end before its turn
    EXPECT_TRUE(battle->AllTroops().empty());
}

TEST_F(TargetingTest, AChaserRePathsToWhereItsTargetHasGoneOnEveryLook) {
    board->AddSource({0, 0, -20}, 500);
    StartBattle();
    TroopActor& prey = Spawn(Swordsman(), Teams::Player, {0, 0, 0});
    TroopActor& chaser = Spawn(Grunt(), Teams::Enemy, {0, 0, 10});
    Frame(3);
    ASSERT_EQ(chaser.Target(), &prey);
    // The prey is moved in one jump while it stays the same target, so only a fresh path request
    // can bring the agent's destination from x 0 to x 6. A path set once, when the target was
    // chosen, would still end at the old place.
    prey.transform().SetPosition({6, 0, 0});
    Frame(8);  // several re-evaluations later
    const glm::vec3 dest = chaser.AIMovement->NavmeshAgent->destination();
    EXPECT_NEAR(dest.x, 6.0f, 0.5f);
    EXPECT_NEAR(dest.z, 0.0f, 0.5f);
}

TEST_F(TargetingTest, AHunterDestroyedOnItsOwnLeavesNoHandlerOnItsPrey) {
    board->AddSource({0, 0, -20}, 500);
    StartBattle();
    TroopActor& prey = Spawn(Swordsman(), Teams::Player, {0, 0, 0});
    TroopActor& hunter = Spawn(Grunt(), Teams::Enemy, {0, 0, 5});
    Frame(2);
    ASSERT_EQ(hunter.Target(), &prey);
    // The count is taken while the hunter is subscribed; destroying the hunter must lower it by
    // exactly one. The kill afterwards would otherwise call into an object that no longer exists.
    const size_t watched = prey.OnDeath.Count();
    engine::DestroyImmediate(&hunter.gameObject());
    EXPECT_EQ(prey.OnDeath.Count(), watched - 1);
    prey.ApplyDamage(DamageData(10000, {}, nullptr));
    EXPECT_TRUE(prey.IsDead());
}

// The targets the troops pick during their turns are the nearest of a plain look over the
// registry, ties included, while between the turns troops move across the board, fall, vanish
// and join.
TEST_F(TargetingTest, TargetsPickedInTheTurnsAreTheNearestOfAPlainLook) {
    board->AddSource({0, 0, -30}, 500);
    StartBattle();
    std::mt19937 rng(7);
    // Half-cell lattice points, so many troops stand at exactly the same distance.
    auto lattice = [&] {
        return glm::vec3(0.5f * static_cast<float>(rng() % 25) - 6.0f, 0.0f,
                         0.5f * static_cast<float>(rng() % 25) - 6.0f);
    };
    std::vector<engine::Ref<TroopActor>> troops;
    auto join = [&] {
        const bool player = rng() % 2 == 0;
        troops.emplace_back(&Spawn(player ? Swordsman() : Grunt(),
                                   player ? Teams::Player : Teams::Enemy, lattice()));
    };
    for (int i = 0; i < 40; ++i) join();
    for (int round = 0; round < 12; ++round) {
        for (size_t i = 0; i < troops.size(); ++i) {
            TroopActor* t = troops[i].get();
            if (!t || !t->IsAvailable()) continue;
            switch (rng() % 10) {
                case 0:
                case 1:
                case 2:
                    t->transform().SetPosition(lattice());
                    break;
                case 3:
                    t->ApplyDamage(DamageData(100000, {}, nullptr));
                    break;
                case 4:
                    t->Despawn();
                    break;
                default:
                    break;
            }
            if (!t->IsAvailable()) continue;
            // Every troop looks again in this turn.
            t->RemoveCurrentTarget();
            t->SwitchState(ActorState::IDLE);
        }
        for (int i = 0; i < 4; ++i) join();
        battle->OnUpdate();
        int looked = 0;
        for (auto& ref : troops) {
            TroopActor* t = ref.get();
            if (!t || !t->IsAvailable()) continue;
            ASSERT_EQ(t->Target(), battle->FindNearestEnemy(*t)) << "round " << round;
            ++looked;
        }
        EXPECT_GT(looked, 20);
    }
}

TEST_F(TargetingTest, AHunterThatSwitchesPreyWatchesOnlyTheNewOneAndLeavesItWhenDestroyed) {
    board->AddSource({0, 0, -20}, 500);
    StartBattle();
    TroopActor& far = Spawn(Swordsman(), Teams::Player, {0, 0, 0});
    TroopActor& hunter = Spawn(Grunt(), Teams::Enemy, {0, 0, 10});
    Frame(2);
    ASSERT_EQ(hunter.Target(), &far);
    const size_t farWatchers = far.OnDeath.Count();
    TroopActor& near = Spawn(Swordsman(), Teams::Player, {0, 0, 9});
    const size_t nearWatchers = near.OnDeath.Count();
    Frame(8);
    ASSERT_EQ(hunter.Target(), &near);
    EXPECT_EQ(far.OnDeath.Count(), farWatchers - 1);
    EXPECT_EQ(near.OnDeath.Count(), nearWatchers + 1);
    engine::DestroyImmediate(&hunter.gameObject());
    EXPECT_EQ(near.OnDeath.Count(), nearWatchers);
    // Neither death reaches the destroyed hunter (the sanitizer build would see it).
    far.ApplyDamage(DamageData(10000, {}, nullptr));
    near.ApplyDamage(DamageData(10000, {}, nullptr));
    EXPECT_TRUE(far.IsDead());
    EXPECT_TRUE(near.IsDead());
}

#ifndef NDEBUG
// A troop whose turn pushes another troop aside, which no troop's turn may do.
struct ShovingTroop : TroopActor {
    engine::Transform* victim = nullptr;
    void OnUpdate(float deltaTime) override {
        TroopActor::OnUpdate(deltaTime);
        if (victim) victim->SetPosition(victim->position() + glm::vec3(3, 0, 0));
    }
};

// The nearest-enemy grid holds only while nobody moves in the troops' turns: a debug build stops
// at the first look after a move, before the grid can answer otherwise than a plain look.
TEST_F(TargetingTest, ATroopMovedInTheTurnsStopsADebugBuildAtTheNextLook) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    board->AddSource({0, 0, -20}, 500);
    StartBattle();
    Spawn(Swordsman(), Teams::Player, {0, 0, 0});  // builds the grid of the enemies in its turn
    TroopActor& enemy = Spawn(Grunt(), Teams::Enemy, {0, 0, 10});
    auto& shover = engine::GameObject::Create("Shover").AddComponent<ShovingTroop>();
    shover.Init(Swordsman(), Teams::Player, 1);
    shover.victim = &enemy.transform();
    battle->AddTroop(shover);
    Spawn(Swordsman(), Teams::Player, {1, 0, 0});  // looks after the shove
    EXPECT_DEATH(battle->OnUpdate(), "a troop moved during the troops' turns");
}
#endif
