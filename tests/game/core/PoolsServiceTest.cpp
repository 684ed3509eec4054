/*
 * Checks object pooling at two levels: the service that spawns components from registered
 * templates, and the plain ObjectPool driven by callbacks. The fixture registers two templates and
 * a registry holding only the pools service; the tests then spawn, despawn and step frames, and
 * read the effects from counters kept by the pooled components themselves. Delayed returns and
 * destroyed objects need frames to pass, so a test steps before it checks them. The last test uses
 * neither app nor registry and follows the callbacks through a list of strings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/Templates.h"
#include "engine/task/Scheduler.h"
#include "game/core/Service.h"
#include "game/core/pools/ObjectPool.h"
#include "game/core/pools/PoolsService.h"
#include "tests/support/TestApp.h"

using namespace game;

namespace {

struct Counts {
    int spawns = 0;
    int despawns = 0;
    // Taken inside the spawn hook, so a test can tell whether an item was placed before or after
    // the hook ran.
    glm::vec3 positionAtSpawn{0.0f};
};

class Troop : public engine::Component, public IPoolable {
public:
    Counts counts;
    void OnSpawn() override {
        ++counts.spawns;
        counts.positionAtSpawn = transform().position();
    }
    void OnDespawn() override { ++counts.despawns; }
};

class Part : public engine::Component, public IPoolable {
public:
    int spawns = 0;
    void OnSpawn() override { ++spawns; }
    void OnDespawn() override {}
};

class Plain : public engine::Component {};

class PoolsServiceTest : public ::testing::Test {
protected:
    // The app member is built before this body runs, so the engine stands when the templates and
    // the service are set up.
    PoolsServiceTest() {
        engine::Templates::Register(
            "PooledTroop", [](engine::Transform* parent) -> engine::GameObject& {
                engine::GameObject& root = engine::GameObject::Create("PooledTroop", parent);
                root.transform().SetLocalPosition({1, 2, 3});
                root.transform().SetLocalRotation(engine::EulerToQuat({0, 90, 0}));
                root.AddComponent<Troop>();
                engine::GameObject::Create("Weapon", &root.transform()).AddComponent<Part>();
                return root;
            });
        engine::Templates::Register(
            "PlainThing", [](engine::Transform* parent) -> engine::GameObject& {
                engine::GameObject& root = engine::GameObject::Create("PlainThing", parent);
                root.AddComponent<Plain>();
                return root;
            });
        Service::Create();
        Service::Register(std::make_shared<PoolsService>());
    }
    // Puts back the time scale a test may have set to zero. Create de-initialises the standing
    // registry and returns a fresh empty one, which is then taken down as well, so the next test
    // finds none.
    ~PoolsServiceTest() override {
        engine::Time::SetTimeScale(1.0f);
        if (Service::Exists()) Service::Create()->DeInit();
    }
    PoolsService& pools() { return Service::Pools(); }
    // Frames as the game runs them: the services' update (here the pools' alone) in each.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            app.Step();
            if (Service::Exists()) pools().OnUpdate();
        }
    }

    hexpulse::test::TestApp app;
};

// A despawned item rests inactive under the pool's own object and stays known to the service; the
// next spawn wakes it instead of building another.
TEST_F(PoolsServiceTest, ADespawnedItemIsTheNextOneHandedOut) {
    Troop* first = pools().Spawn<Troop>("PooledTroop");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject().activeSelf());
    Pool& pool = pools().GetPool<Troop>("PooledTroop");
    EXPECT_EQ(pool.gameObject().name(), "Pool (PooledTroop)");
    EXPECT_EQ(pool.Prefab(), "PooledTroop");

    pools().Despawn(first);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_TRUE(pools().IsSpawned(first));  // resting still counts
    EXPECT_EQ(first->transform().parent(), &pool.transform());

    Troop* second = pools().Spawn<Troop>("PooledTroop");
    EXPECT_EQ(second, first);
    EXPECT_EQ(first->counts.spawns, 2);
    EXPECT_EQ(first->counts.despawns, 1);
    EXPECT_EQ(
        first->gameObject().transform().GetChild(0)->gameObject().GetComponent<Part>()->spawns, 2);
    Troop* other = pools().Spawn<Troop>("PooledTroop");
    EXPECT_NE(other, first);
    EXPECT_EQ(pool.Books()->Items().CountAll(), 2);
}

// The template does hold a Part, on its child, yet the pool was made for Troop. Both refusals must
// come before the resting item is taken out: it stays inactive, its hook count stays 1 and the
// next proper spawn gets it.
TEST_F(PoolsServiceTest, ASpawnThroughAnotherTypeIsRefusedAndTheItemStaysInThePool) {
    Troop* first = pools().Spawn<Troop>("PooledTroop");
    pools().Despawn(first);
    Pool& pool = pools().GetPool<Troop>("PooledTroop");
    ASSERT_EQ(pool.Books()->Items().CountInactive(), 1);

    EXPECT_THROW(pools().Spawn<Part>("PooledTroop"), std::invalid_argument);
    EXPECT_THROW(pool.Get<Part>(), std::invalid_argument);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(pool.Books()->Items().CountInactive(), 1);
    EXPECT_EQ(first->counts.spawns, 1);
    EXPECT_EQ(pools().Spawn<Troop>("PooledTroop"), first);
}

// The hook overwrites the position each time, so the value checked is from the second spawn: the
// item woke at x = 5, where it had been despawned, and was moved to x = 9 afterwards.
TEST_F(PoolsServiceTest, SpawnPlacesTheItemAfterOnSpawn) {
    Troop* t = pools().Spawn<Troop>("PooledTroop", glm::vec3(5, 0, 0), glm::quat(1, 0, 0, 0));
    pools().Despawn(t);
    pools().Spawn<Troop>("PooledTroop", glm::vec3(9, 0, 0), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(t->counts.positionAtSpawn, glm::vec3(5, 0, 0));  // where it rested
    EXPECT_EQ(t->transform().position(), glm::vec3(9, 0, 0));
}

TEST_F(PoolsServiceTest, EachOverloadPlacesAsTheTemplateOrTheCallerSays) {
    engine::GameObject& parent = engine::GameObject::Create("Parent");
    parent.transform().SetPosition({10, 0, 0});
    const glm::vec3 templatePosition(1, 2, 3);

    Troop* bare = pools().Spawn<Troop>("PooledTroop");
    EXPECT_EQ(bare->transform().parent(), nullptr);
    EXPECT_EQ(bare->transform().position(), templatePosition);

    // The template's position is local here: under a parent at x = 10 the item stands at (11, 2,
    // 3) in the world.
    Troop* local = pools().Spawn<Troop>("PooledTroop", &parent.transform());
    EXPECT_EQ(local->transform().parent(), &parent.transform());
    EXPECT_EQ(local->transform().localPosition(), templatePosition);

    // With true the position holds in the world, so the local one is (-9, 2, 3). The rotation ends
    // as identity and not as the template's quarter turn, whose w would be about 0.707; abs is
    // there because a quaternion and its negative are the same rotation.
    Troop* stays = pools().Spawn<Troop>("PooledTroop", &parent.transform(), true);
    EXPECT_EQ(stays->transform().position(), templatePosition);
    const glm::quat r = stays->transform().rotation();
    EXPECT_NEAR(std::abs(r.w), 1.0f, 1e-6f);

    Troop* given = pools().Spawn<Troop>("PooledTroop", glm::vec3(0, 0, 7), glm::quat(1, 0, 0, 0),
                                        &parent.transform(), false);
    EXPECT_EQ(given->transform().localPosition(), glm::vec3(0, 0, 7));

    EXPECT_THROW(pools().Spawn<Troop>(""), std::invalid_argument);
}

TEST_F(PoolsServiceTest, DespawningTwiceWarnsOnceAndDestroyedItemsLeaveTheBooks) {
    Troop* t = pools().Spawn<Troop>("PooledTroop");
    pools().Despawn(t);
    pools().Despawn(t);
    EXPECT_EQ(t->counts.despawns, 1);
    EXPECT_EQ(app.log().Count(engine::LogType::Warning), 1u);
    EXPECT_TRUE(app.log().Contains(
        engine::LogType::Warning,
        "Trying to release an object that has already been released to the pool."));

    Plain* p = pools().Spawn<Plain>("PlainThing");
    Pool& pool = pools().GetPool<Plain>("PlainThing");
    EXPECT_FALSE(pool.Books()->HasPoolables());
    engine::Destroy(&p->gameObject());
    Step();
    EXPECT_FALSE(pools().IsSpawned(p));
    EXPECT_TRUE(pool.IsEmpty());
    // A destroyed item is unknown to the service after a frame, so despawning it throws, unlike a
    // repeated despawn, which only warns.
    EXPECT_THROW(pools().Despawn(p), std::out_of_range);
}

TEST_F(PoolsServiceTest, ADelayedDespawnRunsOnUnscaledTimeForTheUseThatAskedForIt) {
    // Scaled time stands still at zero, so the return can only come due on unscaled time. It is
    // not due after 8 frames and is done after 20, which brackets the delay of 0.25 seconds.
    engine::Time::SetTimeScale(0.0f);
    Troop* t = pools().Spawn<Troop>("PooledTroop");
    pools().Despawn(t, 0.25f);
    Step(8);
    EXPECT_TRUE(t->gameObject().activeSelf());
    Step(12);
    EXPECT_FALSE(t->gameObject().activeSelf());

    // Despawned early and spawned again: the old delayed despawn must leave the new use alone.
    Troop* again = pools().Spawn<Troop>("PooledTroop");
    ASSERT_EQ(again, t);
    pools().Despawn(t, 0.25f);
    pools().Despawn(t);
    pools().Spawn<Troop>("PooledTroop");
    Step(40);
    EXPECT_TRUE(t->gameObject().activeSelf());
    // One despawn is from the delayed call above and one from the immediate call; a third would
    // mean that the stale return had ended the new use.
    EXPECT_EQ(t->counts.despawns, 2);

    // Destroying the item first cancels the call.
    pools().Despawn(t, 0.1f);
    engine::Destroy(&t->gameObject());
    Step(20);
    EXPECT_EQ(app.log().Count(engine::LogType::Exception), 0u);
}

// Hit effects ask for a delayed return on every hit: the returns wait in the service's one list,
// not as a task each, and leave it once done, cancelled or superseded.
TEST_F(PoolsServiceTest, DelayedDespawnsWaitInOneListAndLeaveIt) {
    const size_t waitsBefore = engine::TaskScheduler::Current().pendingWaits();
    std::vector<Troop*> troops;
    for (int i = 0; i < 6; ++i) troops.push_back(pools().Spawn<Troop>("PooledTroop"));
    for (Troop* t : troops) pools().Despawn(t, 0.5f);
    EXPECT_EQ(engine::TaskScheduler::Current().pendingWaits(), waitsBefore);
    EXPECT_EQ(pools().PendingReturns(), troops.size());
    pools().Despawn(troops[0]);
    pools().Spawn<Troop>("PooledTroop");  // troops[0] again, a later use
    engine::Destroy(&troops[1]->gameObject());
    Step(2);
    // Five remain: the superseded return of troops[0] still waits for its time, while the
    // destroyed item's entry left without waiting.
    EXPECT_EQ(pools().PendingReturns(), troops.size() - 1);  // the destroyed one has left
    Step(40);
    EXPECT_EQ(pools().PendingReturns(), 0u);
    EXPECT_TRUE(troops[0]->gameObject().activeSelf());
    for (size_t i = 2; i < troops.size(); ++i) {
        EXPECT_FALSE(troops[i]->gameObject().activeSelf());
        EXPECT_EQ(troops[i]->counts.despawns, 1);
    }
}

TEST_F(PoolsServiceTest, AnItemOutlivingItsPoolCanStillBeDespawned) {
    Troop* inUse = pools().Spawn<Troop>("PooledTroop");
    Troop* resting = pools().Spawn<Troop>("PooledTroop");
    pools().Despawn(resting);
    // Takes the resting item along but leaves the one in use alive and still known to the service.
    pools().DestroyPool(pools().GetPool<Troop>("PooledTroop"));
    Step();
    EXPECT_FALSE(pools().IsSpawned(resting));
    ASSERT_TRUE(pools().IsSpawned(inUse));
    // The reference turns false when its object is destroyed, which the raw pointer cannot show.
    engine::Ref<engine::GameObject> object(inUse->gameObject());
    pools().Despawn(inUse);  // no pool to rest in: it goes
    EXPECT_EQ(inUse->counts.despawns, 1);
    Step();
    EXPECT_FALSE(object);
    // A new pool is made on the next spawn.
    EXPECT_NE(pools().Spawn<Troop>("PooledTroop"), nullptr);
}

TEST_F(PoolsServiceTest, DestroyAllPoolsEmptiesEverything) {
    Troop* a = pools().Spawn<Troop>("PooledTroop");
    pools().Despawn(a);
    pools().Spawn<Plain>("PlainThing");
    // The pools go down in a task, so frames must run until it completes; one pool has a resting
    // item and the other an item in use.
    engine::Task<> done = pools().DestroyAllPools();
    EXPECT_TRUE(app.StepUntil([&] { return done.IsCompleted(); }, 10));
    Step();
    EXPECT_FALSE(pools().IsSpawned(a));
    EXPECT_TRUE(done.IsCompletedSuccessfully());
}

TEST(ObjectPoolTest, LastInFirstOutAndAFullPoolDestroysTheReturn) {
    int next = 0;
    std::vector<std::string> calls;
    // The last argument is the limit on resting items: with 1, the second release below finds the
    // pool full.
    ObjectPool<int> pool(
        [&] { return ++next; }, [&](int i) { calls.push_back("get " + std::to_string(i)); },
        [&](int i) { calls.push_back("release " + std::to_string(i)); },
        [&](int i) { calls.push_back("destroy " + std::to_string(i)); }, true, 4, 1);
    const int a = pool.Get();
    const int b = pool.Get();
    pool.Release(a);
    pool.Release(b);  // full: destroyed after its release callback
    EXPECT_EQ(calls,
              (std::vector<std::string>{"get 1", "get 2", "release 1", "release 2", "destroy 2"}));
    // Destroying b does not take it off the total; Remove does, which brings 2 down to 1.
    EXPECT_EQ(pool.CountAll(), 2);
    pool.Remove(b);
    EXPECT_EQ(pool.CountAll(), 1);
    EXPECT_EQ(pool.Get(), a);
    {
        int held = 0;
        // Nothing rests, so this Get builds item 3; the scope object releases it at the end of the
        // block.
        PooledObject<int> scope = pool.Get(held);
        EXPECT_EQ(pool.CountInactive(), 0);
    }
    EXPECT_EQ(pool.CountInactive(), 1);
    pool.Clear();
    EXPECT_EQ(calls.back(), "destroy 3");  // the one the scope returned

    EXPECT_THROW(ObjectPool<int>(nullptr), std::invalid_argument);
    try {
        ObjectPool<int> bad([] { return 0; }, nullptr, nullptr, nullptr, true, 1, 0);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Max Size must be greater than 0"), std::string::npos);
    }
}

}  // namespace
