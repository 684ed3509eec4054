/*
 * Drives tweens frame by frame and checks their life from delay and start through easing, loops
 * and pauses to completion or kill. Most tests animate the fixture's value with a linear tween, so
 * the number itself tells how much time the tween has seen. Others record callbacks or awaiting
 * tasks to pin down which of them run, how often and in what order. Handles are kept after their
 * tweens end, since calls on a dead handle must do nothing. The last test has no fixture because
 * it needs the application to go away before the checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/task/Tasks.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

// Frames are 1/64 s, so a 1 s tween is exactly 64 steps and every position below is exact.
class TweenTiming : public ::testing::Test {
protected:
    // The time scale is static state that would carry over into the next test, so it is put back
    // even when a test fails midway.
    ~TweenTiming() override { Time::SetTimeScale(1.0f); }
    hexpulse::test::TestApp app;
    float value = 0.0f;
    // The start is read through the getter when the tween starts, not here, so a test can still
    // change value after this call. The end is the absolute value passed as to.
    Tween FloatTween(float to, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, to, duration)
            .SetEase(Ease::Linear);
    }
};

TEST_F(TweenTiming, RunsItsDurationOnTheSteppedClockAndLandsOnTheEnd) {
    int completed = 0;
    Tween t = FloatTween(2.0f, 1.0f).OnComplete([&] { ++completed; });
    app.Step(32);
    EXPECT_EQ(value, 1.0f);
    // Step 63 is the last frame before the end; completion must come on step 64, neither earlier
    // nor twice.
    app.Step(31);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(t.IsPlaying());
    app.Step();
    EXPECT_EQ(value, 2.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());  // auto-killed
    app.Step(4);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTiming, EaseShapesTheProgress) {
    // OutQuad is 1 - (1 - x)^2, so half the time gives 1 - 0.25 = 0.75.
    Tween first = FloatTween(1.0f, 1.0f).SetEase(Ease::OutQuad);
    app.Step(32);
    EXPECT_EQ(value, 0.75f);
    // Without the kill, this tween would go on writing value alongside the next one.
    first.Kill();
    value = 0.0f;
    Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.0f,
               1.0f);  // OutQuad by default
    app.Step(16);
    EXPECT_FLOAT_EQ(value, Evaluate(Ease::OutQuad, 0.25f));
}

TEST_F(TweenTiming, AuthoredCurveIsTheEase) {
    // Curve keys over 0..2 stand for the whole tween.
    FloatTween(10.0f, 1.0f).SetEase(AnimationCurve::Linear(0, 0, 2, 0.5f));
    app.Step(32);
    EXPECT_FLOAT_EQ(value, 2.5f);
    app.Step(32);
    EXPECT_FLOAT_EQ(value, 5.0f);  // a curve may end anywhere: its value is used as it is
}

TEST_F(TweenTiming, DelayWaitsThenStartValueIsReadAtStart) {
    std::vector<std::string> events;
    FloatTween(1.0f, 0.5f).SetDelay(0.25f).OnStart([&] {
        events.push_back("start@" + std::to_string(value));
    });
    value = 0.5f;  // changed before the tween starts: the tween starts from here
    app.Step(15);
    EXPECT_TRUE(events.empty());
    app.Step();  // the delay is over exactly now: the tween starts at its start value
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], "start@0.500000");
    EXPECT_EQ(value, 0.5f);
    app.Step();
    // Only half a unit is left to travel in 32 steps, so the first one adds 0.5 / 32.
    EXPECT_EQ(value, 0.5f + 0.5f / 32.0f);
    app.Step(31);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTiming, ScaledTweensStandStillAtTimeScaleZeroUnscaledOnesRun) {
    float unscaled = 0.0f;
    FloatTween(1.0f, 1.0f);
    // SetUpdate(true) puts this tween on unscaled time, so the time scale does not affect it.
    Tweens::Float(0, 1, 1.0f, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0.0f);
    app.Step(32);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(unscaled, 0.5f);
    Time::SetTimeScale(2.0f);
    // At double speed 16 steps count as 0.5 s for the scaled tween, which goes from 0 to 0.5. The
    // unscaled one adds 0.25 to its 0.5.
    app.Step(16);
    EXPECT_EQ(value, 0.5f);
    EXPECT_EQ(unscaled, 0.75f);
}

struct LoopCase {
    const char* name;
    // -1 repeats without end, and 0 runs a single pass like 1.
    int loops;
    LoopType type;
    int steps;  // of 1/64 s; the tween is 0 -> 1 over 0.25 s (16 steps)
    float expected;
    bool active;
};

class TweenLoops : public TweenTiming, public ::testing::WithParamInterface<LoopCase> {};

// A pass takes 16 steps, so 20 steps are one pass and a quarter: Restart is at 0.25, Yoyo on its
// way back at 0.75. Incremental after 40 steps has added two whole passes and half of a third,
// 2.5. The infinite case has 101 passes behind it, so the running one goes backwards and a quarter
// of it gives 0.75.
TEST_P(TweenLoops, PassesAndDirection) {
    const LoopCase& c = GetParam();
    Tween t = FloatTween(1.0f, 0.25f).SetLoops(c.loops, c.type);
    app.Step(c.steps);
    EXPECT_EQ(value, c.expected);
    EXPECT_EQ(t.IsActive(), c.active);
}

INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoops,
    ::testing::Values(LoopCase{"RestartMidSecondPass", 3, LoopType::Restart, 20, 0.25f, true},
                      LoopCase{"RestartEndsOnEnd", 3, LoopType::Restart, 48, 1.0f, false},
                      LoopCase{"YoyoComesBack", 2, LoopType::Yoyo, 20, 0.75f, true},
                      LoopCase{"YoyoEvenLoopsEndAtStart", 2, LoopType::Yoyo, 32, 0.0f, false},
                      LoopCase{"YoyoOddLoopsEndAtEnd", 3, LoopType::Yoyo, 48, 1.0f, false},
                      LoopCase{"IncrementalAddsTheChange", 3, LoopType::Incremental, 40, 2.5f,
                               true},
                      LoopCase{"IncrementalEnd", 3, LoopType::Incremental, 48, 3.0f, false},
                      LoopCase{"InfiniteNeverEnds", -1, LoopType::Yoyo, 16 * 101 + 4, 0.75f, true},
                      LoopCase{"ZeroMeansOnce", 0, LoopType::Restart, 16, 1.0f, false}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(TweenTiming, KillCompleteAndAutoKillOff) {
    std::vector<std::string> events;
    // Copies the pointer to the name, not the reference to it, because the callback runs after
    // this helper has returned. The names are string literals and outlive the tweens.
    auto record = [&](const char* what) { return [&events, what] { events.emplace_back(what); }; };
    Tween a = FloatTween(1.0f, 1.0f).OnComplete(record("a-complete")).OnKill(record("a-kill"));
    app.Step(8);
    a.Kill();
    EXPECT_EQ(value, 0.125f);  // kill leaves the value where it is
    EXPECT_FALSE(a.IsActive());
    a.Complete();  // dead handle: nothing
    EXPECT_EQ(events, (std::vector<std::string>{"a-kill"}));

    events.clear();
    Tween b = FloatTween(2.0f, 1.0f).OnComplete(record("b-complete")).OnKill(record("b-kill"));
    // Kill(true) completes first and then kills, hence the order of the two events. No frame has
    // passed, so a tween that never started still jumps to its end.
    b.Kill(true);
    EXPECT_EQ(value, 2.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"b-complete", "b-kill"}));

    events.clear();
    Tween c = FloatTween(3.0f, 1.0f)
                  .SetAutoKill(false)
                  .OnComplete(record("c-complete"))
                  .OnKill(record("c-kill"));
    // With auto-kill off, completing stops the tween but leaves the handle alive for Restart. Its
    // start was read here as 2, where the tween before it left value.
    c.Complete();
    EXPECT_EQ(value, 3.0f);
    EXPECT_TRUE(c.IsActive());
    EXPECT_FALSE(c.IsPlaying());
    c.Restart();  // start values stay those read when it first started
    EXPECT_EQ(value, 2.0f);
    EXPECT_TRUE(c.IsPlaying());
    app.Step(64);
    EXPECT_EQ(value, 3.0f);
    EXPECT_TRUE(c.IsActive());
    // No c-kill is recorded, as neither completion killed the tween.
    EXPECT_EQ(events, (std::vector<std::string>{"c-complete", "c-complete"}));
}

TEST_F(TweenTiming, PauseRewindAndPlay) {
    Tween t = FloatTween(1.0f, 1.0f);
    app.Step(16);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    app.Step(16);
    EXPECT_EQ(value, 0.25f);
    t.Play();
    app.Step(16);
    EXPECT_EQ(value, 0.5f);
    // Rewind sets the start value at once and leaves the tween paused but alive, so Play then
    // needs the full 64 steps again.
    t.Rewind();
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    t.Play();
    app.Step(64);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTiming, PerTargetKillAndCompleteOnlyTouchThatTarget) {
    Transform& a = GameObject::Create("a").transform();
    Transform& b = GameObject::Create("b").transform();
    Tween ta = DOLocalMoveX(a, 10.0f, 1.0f);
    Tween ta2 = DOScale(a, 2.0f, 1.0f);
    Tween tb = DOLocalMoveX(b, 10.0f, 1.0f);
    app.Step();
    // Both tweens of a are counted and end at their targets; with auto-kill on, their handles are
    // dead afterwards. The tween on b keeps playing.
    EXPECT_EQ(Tweens::Complete(a), 2);
    EXPECT_EQ(a.localPosition().x, 10.0f);
    EXPECT_EQ(a.localScale(), glm::vec3(2.0f));
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FALSE(ta2.IsActive());
    EXPECT_TRUE(tb.IsPlaying());
    const float bx = b.localPosition().x;
    EXPECT_EQ(DOKill(b), 1);
    app.Step();
    EXPECT_EQ(b.localPosition().x, bx);
    EXPECT_EQ(Tweens::Kill(b), 0);
}

TEST_F(TweenTiming, TweenOfADestroyedObjectDiesQuietly) {
    GameObject& go = GameObject::Create("doomed");
    int updates = 0, completes = 0, kills = 0;
    Tween t = DOMove(go.transform(), {5, 0, 0}, 1.0f)
                  .OnUpdate([&] { ++updates; })
                  .OnComplete([&] { ++completes; })
                  .OnKill([&] { ++kills; });
    // A task waiting on a tween whose target is destroyed must finish rather than hang. It ends
    // successfully, as after a kill, although OnComplete does not run.
    Task<> awaited = t.AwaitCompletion();
    app.Step(4);
    Destroy(&go);
    app.Step();  // destroyed at the end of this frame, after the tweens ran
    const int updatesBefore = updates;
    app.Step();
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(updates, updatesBefore);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_TRUE(awaited.IsCompletedSuccessfully());
    t.Complete();  // safe on the dead handle
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTiming, CallbacksMayKillCreateAndCompleteSafely) {
    float other = 0.0f;
    Tween victim = Tweens::Float(0, 1, 1.0f, [&](float v) { other = v; }).SetEase(Ease::Linear);
    Tween created;
    int selfUpdates = 0;
    Tween self = FloatTween(1.0f, 1.0f);
    self.OnUpdate([&] {
        ++selfUpdates;
        // In its second frame the callback kills another tween, creates a new one and kills
        // itself, all while the manager is ticking. The Complete after its own Kill must do
        // nothing, or value would jump to 1 instead of staying at 2/64.
        if (selfUpdates == 2) {
            victim.Kill();
            created = Tweens::Float(0, 1, 1.0f, [&](float v) {
                          // The added 100 shows which of the two tweens wrote other last.
                          other = v + 100.0f;
                      }).SetEase(Ease::Linear);
            self.Kill();
            self.Complete();
        }
    });
    app.Step(2);
    EXPECT_FALSE(self.IsActive());
    EXPECT_FALSE(victim.IsActive());
    EXPECT_TRUE(created.IsActive());
    EXPECT_EQ(value, 2.0f / 64.0f);
    const float otherNow = other;
    EXPECT_LT(otherNow, 100.0f);  // the new tween waits for the next frame
    app.Step();
    EXPECT_EQ(other, 100.0f + 1.0f / 64.0f);
    EXPECT_EQ(selfUpdates, 2);
}

TEST_F(TweenTiming, CompleteFromItsOwnUpdateAndRestartFromItsOwnComplete) {
    int completes = 0;
    Tween t = FloatTween(1.0f, 1.0f).SetAutoKill(false);
    t.OnUpdate([&] {
         // The bounds stop this from completing again: value is 1 after Complete and 0 after
         // Restart, both outside the range.
         if (value > 0.0f && value < 0.5f) t.Complete();
     }).OnComplete([&] {
        // Restarts after the first completion only; otherwise each one would start another run.
        if (++completes == 1) t.Restart();
    });
    app.Step();
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(value, 0.0f);
    // With the callback still set, the second run would complete on its first step instead of
    // lasting 64.
    t.OnUpdate(nullptr);
    app.Step(64);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(value, 1.0f);
}

// Takes the handle by value so it lives in the coroutine's own frame across the wait. The log is a
// pointer and must outlive the task.
Task<> AwaitTween(Tween t, std::vector<std::string>* log, const char* name) {
    co_await t.AwaitCompletion();
    log->emplace_back(name);
}

TEST_F(TweenTiming, AwaitingResumesOnCompletionAndOnKill) {
    std::vector<std::string> log;
    Tween a = FloatTween(1.0f, 0.25f);
    Tween b = Tweens::Float(0, 1, 1.0f, nullptr);
    Task<> ta = AwaitTween(a, &log, "a");
    Task<> tb = AwaitTween(b, &log, "b");
    app.Step(15);
    EXPECT_TRUE(log.empty());
    app.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    // The waiting coroutine resumes inside Kill: its entry is in the log before another frame is
    // stepped.
    b.Kill();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(ta.IsCompletedSuccessfully());
    EXPECT_TRUE(tb.IsCompletedSuccessfully());
    EXPECT_TRUE(a.AwaitCompletion().IsCompleted());  // a dead handle's await is already done
}

TEST_F(TweenTiming, IntTweenRoundsHalfToEvenAndFloatReportsEveryFrame) {
    std::vector<int> seen;
    // The setter runs each frame even when the rounded value repeats, hence 1, 1 and 4, 4. The tie
    // at 2.5 goes to the even 2.
    Tweens::Int(0, 5, 0.125f, [&](int v) { seen.push_back(v); }).SetEase(Ease::Linear);
    app.Step(8);
    // 5 * k / 8: 0.625, 1.25, 1.875, 2.5, 3.125, 3.75, 4.375, 5
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 2, 2, 3, 4, 4, 5}));
}

TEST(TweenShutdown, ApplicationShutdownCancelsAwaitersWithoutCallbacks) {
    Task<> pending;
    Tween t;
    int callbacks = 0;
    {
        hexpulse::test::TestApp app;
        t = Tweens::Float(0, 1, 10.0f, nullptr).OnKill([&] { ++callbacks; }).OnComplete([&] {
            ++callbacks;
        });
        // Shutdown differs from a kill: the task ends as canceled, and neither OnKill nor
        // OnComplete runs. The counter, task and handle are declared outside the block so they can
        // be checked once the application is gone.
        pending = t.AwaitCompletion();
        app.Step();
    }
    EXPECT_TRUE(pending.IsCanceled());
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(t.IsActive());
    t.Kill();  // the handle outlived its application: still safe
}

}  // namespace
