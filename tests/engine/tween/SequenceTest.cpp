/*
 * Checks how tweens and callbacks are laid out on a sequence's timeline and what happens when it
 * loops, nests, completes early or is killed. Time advances by 1/64 s per app.Step, so a 0.25 s
 * tween lasts 16 steps. The tweens drive the fixture's x and y, and Mark records each callback
 * with its frame number, which shows both order and moment. With linear easing the expected values
 * are exact binary fractions, so most checks compare floats with EXPECT_EQ.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/task/Tasks.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

class SequenceTiming : public ::testing::Test {
protected:
    hexpulse::test::TestApp app;
    float x = 0.0f;
    float y = 0.0f;
    std::vector<std::string> events;

    // The start value is not given here; it is read through the getter when the tween begins. That
    // lets a second X tween in a sequence go on from where the first one ended.
    Tween X(float to, float duration) {
        return Tweens::To([this] { return x; }, [this](float v) { x = v; }, to, duration)
            .SetEase(Ease::Linear);
    }
    Tween Y(float to, float duration) {
        return Tweens::To([this] { return y; }, [this](float v) { y = v; }, to, duration)
            .SetEase(Ease::Linear);
    }
    // The text is captured by copy because the parameter is gone when the callback runs. The frame
    // number is read at the moment of firing: a callback at 0.5 s gives "@32".
    std::function<void()> Mark(std::string what) {
        return [this, what] { events.push_back(what + "@" + std::to_string(Time::frameCount)); };
    }
};

TEST_F(SequenceTiming, AppendJoinInsertIntervalAndCallbackLayOutOneTimeline) {
    // x: 0 -> 1 over [0, .25], joined by y; a pause to .5; a callback; x: 1 -> 2 over [.5, .75]
    // (it starts from where the first x tween ended); y: 1 -> 3 inserted at .75.
    Sequence s = Tweens::Sequence()
                     .AppendCallback(Mark("begin"))
                     .Append(X(1.0f, 0.25f))
                     .Join(Y(1.0f, 0.25f))
                     .AppendInterval(0.25f)
                     .AppendCallback(Mark("middle"))
                     .Append(X(2.0f, 0.25f))
                     .Insert(0.75f, Y(3.0f, 0.25f))
                     .OnComplete(Mark("complete"));
    // The inserted y tween ends last, at 0.75 + 0.25; the appended tweens alone would end at 0.75.
    EXPECT_EQ(s.Duration(), 1.0f);
    app.Step(8);
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.5f);
    app.Step(24);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 1.0f);
    app.Step(8);
    EXPECT_EQ(x, 1.5f);
    // Now at step 56, or 0.875 s: x has finished, and y is halfway from 1 to 3.
    app.Step(16);
    EXPECT_EQ(x, 2.0f);
    EXPECT_EQ(y, 2.0f);
    app.Step(8);
    EXPECT_EQ(y, 3.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"begin@1", "middle@32", "complete@64"}));
    EXPECT_FALSE(s.IsActive());
}

// The delay of 0.25 s becomes part of the timeline, so the sequence lasts 0.5 s and x stays at 0
// for the first 16 steps. Once nested, the tween ignores its own Pause and Kill.
TEST_F(SequenceTiming, NestedDelayBecomesTimelineAndNestedTweensObeyTheSequence) {
    Tween inner = X(1.0f, 0.25f).SetDelay(0.25f);
    Sequence s = Tweens::Sequence().Append(inner);
    EXPECT_EQ(s.Duration(), 0.5f);
    inner.Pause();  // nested: the sequence is in charge
    inner.Kill();
    app.Step(16);
    EXPECT_EQ(x, 0.0f);
    app.Step(8);
    EXPECT_EQ(x, 0.5f);
    EXPECT_TRUE(inner.IsActive());
}

// One pass takes 32 steps. After 40 steps the sequence is 8 steps into the way back, which is
// position 24 of the forward pass, so x is 1.5 again. The callback at position 16 is crossed at
// step 16 and again at step 48.
TEST_F(SequenceTiming, YoyoPlaysBackwardsAndCallbacksFireOncePerPass) {
    Tweens::Sequence()
        .Append(X(1.0f, 0.25f))
        .AppendCallback(Mark("turn"))
        .Append(X(2.0f, 0.25f))
        .SetLoops(2, LoopType::Yoyo);
    app.Step(24);
    EXPECT_EQ(x, 1.5f);
    app.Step(16);  // 8 steps into the backward pass
    EXPECT_EQ(x, 1.5f);
    app.Step(8);
    EXPECT_EQ(x, 1.0f);
    app.Step(8);
    EXPECT_EQ(x, 0.5f);
    app.Step(8);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"turn@16", "turn@48"}));
}

// Three passes of 32 steps make 96, the sum of all the steps below. The callback at time zero
// fires at the start of each pass, but not at step 96, where the sequence ends.
TEST_F(SequenceTiming, RestartLoopsRewindChildrenAndReplayCallbacks) {
    Sequence s = Tweens::Sequence()
                     .AppendCallback(Mark("start"))
                     .Append(X(1.0f, 0.25f))
                     .Append(Y(1.0f, 0.25f))
                     .SetLoops(3);
    app.Step(31);
    EXPECT_EQ(x, 1.0f);
    // Step 31 is 15 steps into the y tween, which lasts 16.
    EXPECT_EQ(y, 15.0f / 16.0f);
    app.Step();  // the first pass ends exactly now and the second begins: both back at their start
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
    app.Step(8);
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.0f);
    app.Step(56);
    EXPECT_EQ(events, (std::vector<std::string>{"start@1", "start@32", "start@64"}));
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

// The inner sequence takes up steps 16 to 32 of the outer one. Both callbacks fall on step 32, and
// the inner one has to fire first.
TEST_F(SequenceTiming, NestedSequencesPlayInsideTheirParent) {
    Sequence inner = Tweens::Sequence().Append(Y(1.0f, 0.25f)).AppendCallback(Mark("inner"));
    Tweens::Sequence().Append(X(1.0f, 0.25f)).Append(inner).AppendCallback(Mark("outer"));
    app.Step(16);
    EXPECT_EQ(y, 0.0f);
    app.Step(8);
    EXPECT_EQ(y, 0.5f);
    app.Step(8);
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"inner@32", "outer@32"}));
}

TEST_F(SequenceTiming, CompleteJumpsThroughTheTimeline) {
    Sequence s =
        Tweens::Sequence().Append(X(1.0f, 0.25f)).AppendCallback(Mark("cb")).Append(Y(2.0f, 0.25f));
    app.Step(2);
    // Complete does its work before it returns: both tweens reach their end values and the
    // callback still fires, on the current frame 2, with no further step.
    s.Complete();
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 2.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"cb@2"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTiming, KillFromAChildCallbackStopsTheRestAndAwaitersResume) {
    Sequence s = Tweens::Sequence();
    // Kills the sequence from inside its own update. The lambda holds s by reference, so s has to
    // be declared first and outlive the tween.
    Tween first = X(1.0f, 0.25f).OnComplete([&] { s.Kill(); });
    Tween second = Y(1.0f, 0.25f);
    s.Append(first).Join(second).Append(X(5.0f, 0.25f));
    Task<> awaitSecond = second.AwaitCompletion();
    Task<> awaitSequence = s.AwaitCompletion();
    app.Step(16);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(x, 1.0f);
    EXPECT_LT(y, 1.0f);  // joined after `first`, so never reached this frame
    // Being killed counts as a normal end for awaiters: they resume without an exception, even for
    // a tween that did not reach its target.
    EXPECT_TRUE(awaitSecond.IsCompletedSuccessfully());
    EXPECT_TRUE(awaitSequence.IsCompletedSuccessfully());
    app.Step(16);
    // The appended tween to 5 never starts.
    EXPECT_EQ(x, 1.0f);
}

// Four calls are refused here, each leaving the sequence as it was and logging one warning: t
// added to a second sequence, a added to itself, an interval added after the start, and a tween
// added that is already running.
TEST_F(SequenceTiming, BuildingIsRefusedOnceStartedAndTweensGoInOnce) {
    Tween t = X(1.0f, 0.25f);
    Sequence a = Tweens::Sequence().Append(t);
    Sequence b = Tweens::Sequence().Append(t).Append(Y(1.0f, 0.25f));  // t already belongs to a
    EXPECT_EQ(b.Duration(), 0.25f);
    a.Append(a);  // never into itself
    EXPECT_EQ(a.Duration(), 0.25f);
    // This step starts sequence a, and from here on its timeline is fixed.
    app.Step();
    a.AppendInterval(1.0f);
    EXPECT_EQ(a.Duration(), 0.25f);
    Tween started = Y(1.0f, 1.0f);
    app.Step();
    Tweens::Sequence().Append(started);
    EXPECT_TRUE(started.IsPlaying());  // still running on its own
    EXPECT_EQ(app.log().Count(LogType::Warning), 4u);
}

}  // namespace
