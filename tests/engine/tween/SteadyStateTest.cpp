#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/support/AllocationCount.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

// Running thousands of tweens a frame must not allocate once they are set up.
TEST(TweenSteadyState, ThousandsOfTweensRunWithoutAllocating) {
    hexpulse::test::TestApp app;
    std::vector<float> values(1000, 0.0f);
    for (int i = 0; i < 1000; ++i) {
        Transform& t = GameObject::Create("t").transform();
        DOLocalMove(t, {1, 2, 3}, 10.0f).SetLoops(-1, LoopType::Yoyo);
        Tweens::Float(0, 1, 10.0f, [&values, i](float v) {
            values[static_cast<size_t>(i)] = v;
        }).OnUpdate([] {});
    }
    Tweens::Sequence()
        .Append(Tweens::Float(0, 1, 10.0f, nullptr))
        .AppendCallback([] {})
        .SetLoops(-1);
    app.Step(2);  // started, and the list settled
    TweenManager& manager = TweenManager::Current();
    // Two tweens for each of 1000 objects plus the sequence make 2001: the Float inside the
    // sequence is not counted on its own.
    ASSERT_EQ(manager.activeCount(), 2001u);
    long allocations = 0;
    {
        hexpulse::test::AllocationCount counting;
        for (int i = 0; i < 20; ++i) manager.Tick();
        allocations = counting.count();
    }
    EXPECT_EQ(allocations, 0);
    // A zero count would mean little if nothing ran, so the last setter must have written.
    EXPECT_GT(values[999], 0.0f);
}

// Finished tweens leave their memory to the next ones: a tween made there must answer only to its
// own handle and callbacks, and an old handle must stay inert.
TEST(TweenReuse, TweensInTheMemoryOfFinishedOnesAnswerOnlyToTheirOwnHandles) {
    hexpulse::test::TestApp app;
    Transform& t = GameObject::Create("t").transform();
    int oldCompletes = 0, oldKills = 0;
    Tween old = DOLocalMove(t, {1, 0, 0}, 0.05f).OnComplete([&] { ++oldCompletes; }).OnKill([&] {
        ++oldKills;
    });
    app.Step(8);
    ASSERT_EQ(oldCompletes, 1);
    ASSERT_FALSE(old.IsActive());
    int freshCompletes = 0;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 8; ++i) {
            Transform& u = GameObject::Create("u").transform();
            DOLocalMove(u, {0, 1, 0}, 0.05f).OnComplete([&] { ++freshCompletes; });
        }
        app.Step(8);
    }
    EXPECT_EQ(freshCompletes, 24);
    EXPECT_EQ(oldCompletes, 1);
    EXPECT_EQ(oldKills, 1);
    Tween live = DOLocalMove(t, {5, 0, 0}, 1.0f);
    app.Step();
    old.Kill();
    old.Complete();
    EXPECT_TRUE(live.IsPlaying());
    live.Complete();
    EXPECT_EQ(t.localPosition(), glm::vec3(5, 0, 0));
    EXPECT_FALSE(live.IsActive());
    EXPECT_EQ(oldCompletes, 1);
}

}  // namespace
