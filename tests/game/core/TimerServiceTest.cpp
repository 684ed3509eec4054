/*
 * Checks four small game services: timers driven by frames, competing requests for the time scale,
 * event dispatch by type, and a value that reports its changes. The timer tests set
 * Time::deltaTime by hand and call OnUpdate once per frame, while callbacks append names to one
 * shared list, which shows both how often and in what order they ran. The time scale tests read
 * their results back from the static Time values, so the fixtures reset those between tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/GlobalEventService.h"
#include "game/core/Observable.h"
#include "game/core/TimeScaleService.h"
#include "game/core/TimerService.h"

using namespace game;
using engine::Time;

namespace {

class TimersTest : public ::testing::Test {
protected:
    ~TimersTest() override { Time::Reset(); }
    // One frame of the given scaled step.
    void Frame(float dt) {
        Time::deltaTime = dt;
        timers.OnUpdate();
    }
    // The callback keeps its own copy of the name but points back to the fixture, so it may only
    // run while the fixture lives.
    Callback<> Record(std::string name) {
        return Callback<>([this, name] { calls.push_back(name); });
    }
    TimerService timers;
    std::vector<std::string> calls;
};

TEST_F(TimersTest, DelaysFireOnTheFirstUpdateAtOrPastTheirTimeAndNeverAtOnce) {
    timers.AddDelayListener(Record("zero"), 0.0f);
    timers.AddDelayListener(Record("negative"), -1.0f);
    timers.AddDelayListener(Record("half"), 0.5f);
    EXPECT_TRUE(calls.empty());
    Frame(0.25f);
    // A step of 0.25 puts the delays of 0 and -1 past due, in the order they were added, and
    // leaves 0.25 of the third.
    EXPECT_EQ(calls, (std::vector<std::string>{"zero", "negative"}));
    Frame(0.25f);
    EXPECT_EQ(calls.back(), "half");
    EXPECT_EQ(timers.DelayActions().size(), 3u);  // slots stay, emptied
    for (const auto& slot : timers.DelayActions()) EXPECT_TRUE(slot.IsEmpty);
    // Takes the first emptied slot, index 0, so the list keeps its length of 3.
    timers.AddDelayListener(Record("reuse"), 1.0f);
    EXPECT_EQ(timers.DelayActions().size(), 3u);
    EXPECT_FALSE(timers.DelayActions()[0].IsEmpty);
}

TEST_F(TimersTest, ADelayWaitsWhileScaledTimeStandsStill) {
    timers.AddDelayListener(Record("d"), 0.1f);
    for (int i = 0; i < 10; ++i) Frame(0.0f);
    EXPECT_TRUE(calls.empty());
    Frame(0.1f);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TimersTest, CancellingALaterDelayFromACallbackInTheSamePassStopsIt) {
    Callback<> later = Record("later");
    timers.AddDelayListener(Callback<>([&] {
                                // Slot 1 is also due in this pass but comes after slot 0, so the
                                // pass must notice a slot emptied while it runs.
                                timers.RemoveDelayListener(later);
                                calls.push_back("first");
                            }),
                            0.1f);
    timers.AddDelayListener(later, 0.1f);
    Frame(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(timers.DelayActions()[1].IsEmpty);
}

TEST_F(TimersTest, ADelayCallbackThatAddsADelayGetsANewSlotFiredNextFrame) {
    timers.AddDelayListener(Callback<>([&] {
                                calls.push_back("outer");
                                // The outer slot still counts as taken while its own callback
                                // runs, so the new delay is appended as slot 1, which this pass no
                                // longer visits.
                                timers.AddDelayListener(Record("inner"), 0.0f);
                            }),
                            0.1f);
    Frame(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer"}));
    ASSERT_EQ(timers.DelayActions().size(), 2u);
    EXPECT_TRUE(timers.DelayActions()[0].IsEmpty);
    EXPECT_FALSE(timers.DelayActions()[1].IsEmpty);
    Frame(0.0f);
    EXPECT_EQ(calls.back(), "inner");
}

TEST_F(TimersTest, ADelayThatCancelsItselfAndReusesItsSlotKeepsTheNewDelay) {
    Callback<> self;
    self = Callback<>([&] {
        timers.RemoveDelayListener(self);
        timers.AddDelayListener(Record("again"), 0.1f);  // takes the slot just emptied
    });
    timers.AddDelayListener(self, 0.1f);
    Frame(0.1f);
    ASSERT_EQ(timers.DelayActions().size(), 1u);
    // Slot 0 was emptied and refilled during its own callback, so the pass must not empty it again
    // once the callback returns, or the new delay would be lost.
    EXPECT_FALSE(timers.DelayActions()[0].IsEmpty);
    Frame(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"again"}));
}

TEST_F(TimersTest, AnIntervalCatchesUpOneCallPerFrameAfterALongFrame) {
    timers.AddIntervalListener(Record("i"), 1.0f);
    Frame(3.5f);
    EXPECT_EQ(calls.size(), 1u);
    // One call per pass: 1 - 3.5 leaves -2.5, and the call adds one interval, giving -1.5. The two
    // empty frames then fire at -1.5 and -0.5 and end at 0.5, so the last frame is silent.
    EXPECT_FLOAT_EQ(timers.IntervalActions()[0].Time, -1.5f);
    Frame(0.0f);
    Frame(0.0f);
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_FLOAT_EQ(timers.IntervalActions()[0].Time, 0.5f);
    Frame(0.0f);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(TimersTest, UpdateListenersRunEveryFrameAndOnesAddedDuringThePassWait) {
    timers.AddUpdateListener(Callback<>([&] {
        calls.push_back("a");
        // Only the first run adds a listener; without the check each frame would add one more b.
        if (calls.size() == 1) timers.AddUpdateListener(Record("b"));
    }));
    Frame(0.01f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    Frame(0.01f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "b"}));
    timers.DeInit();
    EXPECT_TRUE(timers.UpdateActions().empty());
}

struct Owner {
    int ticks = 0;
    void Tick() { ++ticks; }
};

TEST_F(TimersTest, RemovalByObjectAndMethodAndPausingById) {
    Owner a, b;
    timers.AddUpdateListener(Callback<>(&a, &Owner::Tick));
    timers.AddUpdateListener(Callback<>(&a, &Owner::Tick));  // twice: two slots
    timers.AddUpdateListener(Callback<>(&b, &Owner::Tick), "b");
    Frame(0.01f);
    EXPECT_EQ(a.ticks, 2);
    // A separately built callback matches by object and method, and one removal clears both slots:
    // a stays at 2 while b goes on.
    timers.RemoveUpdateListener(Callback<>(&a, &Owner::Tick));
    Frame(0.01f);
    EXPECT_EQ(a.ticks, 2);
    EXPECT_EQ(b.ticks, 2);

    timers.AddDelayListener(Record("untagged"), 0.0f);
    timers.PauseTimer("nobody");
    Frame(0.01f);
    EXPECT_EQ(b.ticks, 3);
    timers.PauseTimer(std::nullopt);  // pauses only what was added without an id
    timers.AddDelayListener(Record("after pause"), 0.0f);
    Frame(0.01f);
    EXPECT_EQ(b.ticks, 4);
    EXPECT_EQ(calls, (std::vector<std::string>{"untagged", "after pause"}));
    timers.PauseTimer("b");
    Frame(0.01f);
    EXPECT_EQ(b.ticks, 4);
    timers.UnpauseTimer("b");
    Frame(0.01f);
    EXPECT_EQ(b.ticks, 5);
}

class TimeScaleTest : public ::testing::Test {
protected:
    TimeScaleTest() {
        Time::Reset();
        // Set before a test builds its service: this is the step at normal speed, and a scale of
        // 0.5 gives 0.02 * 0.5 = 0.01.
        Time::fixedDeltaTime = 0.02f;
    }
    ~TimeScaleTest() override { Time::Reset(); }
};

TEST_F(TimeScaleTest, TheHighestPriorityWinsAndTheEarliestAmongEquals) {
    TimeScaleService scales;
    const int first = scales.AddRequest(0.5f, TimeScaleService::Priority::Default);
    scales.AddRequest(0.2f, TimeScaleService::Priority::Default);
    scales.OnUpdate();
    EXPECT_EQ(scales.CurrentToken(), first);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.01f);

    const int pause = scales.AddRequest(0.0f, TimeScaleService::Priority::GamePause);
    scales.OnUpdate();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // 0.02 * 0 would be a step of zero, so the floor of 0.002 applies, while the scale itself is
    // really 0.
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.002f);
    scales.RemoveRequest(pause);
    EXPECT_EQ(scales.CurrentToken(), first);
    scales.OnUpdate();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
}

TEST_F(TimeScaleTest, ANonePriorityRequestWinsOnlyWhenAloneAndDefaultsComeBack) {
    TimeScaleService scales;
    const int none = scales.AddRequest(3.0f, TimeScaleService::Priority::None);
    EXPECT_EQ(scales.CurrentToken(), none);
    const int other = scales.AddRequest(2.0f, TimeScaleService::Priority::Default);
    scales.OnUpdate();
    EXPECT_FLOAT_EQ(Time::timeScale(), 2.0f);
    scales.RemoveRequest(other);
    EXPECT_FALSE(scales.CurrentToken().has_value());  // the None request is never chosen again
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);         // defaults at once
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.02f);
    scales.RemoveRequest(12345);  // unknown: nothing
}

TEST_F(TimeScaleTest, TheFixedStepHasAFloorAndDirectWritesStayWhileTheWantedScaleHolds) {
    TimeScaleService scales;
    const int slow = scales.AddRequest(0.001f, TimeScaleService::Priority::Default);
    scales.OnUpdate();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.001f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.002f);

    Time::SetTimeScale(0.0f);  // the game's pause writes the engine directly
    scales.OnUpdate();
    // The request still asks for 0.001, as at the last update, so OnUpdate writes nothing and the
    // direct 0 survives. Changing the request to 0.75 makes it write again.
    EXPECT_EQ(Time::timeScale(), 0.0f);
    scales.UpdateRequest(slow, 0.75f);
    scales.OnUpdate();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.75f);

    engine::LogCapture log;
    scales.UpdateRequest(99, 1.0f);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Try to update key that doesn't exist"));
    scales.DeInit();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(scales.CurrentToken().has_value());
}

TEST(TimeScaleApproximately, ComparesRelativeToTheLargerMagnitude) {
    EXPECT_TRUE(TimeScaleService::Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(TimeScaleService::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(TimeScaleService::Approximately(0.0f, 0.0f));
    // Against zero the difference is as large as the larger value, so a relative tolerance fails
    // even at 1e-30.
    EXPECT_FALSE(TimeScaleService::Approximately(0.0f, 1e-30f));
}

struct Ping : GlobalEvent {
    explicit Ping(int value) : n(value) {}
    int n = 0;
};
struct Pong : GlobalEvent {};

struct Listener {
    std::vector<int>* seen;
    void OnPing(const Ping& p) { seen->push_back(p.n); }
};

TEST(GlobalEventServiceTest, DispatchReachesListenersOfTheTypeIncludingOnesAddedMeanwhile) {
    GlobalEventService bus;
    std::vector<int> seen;
    Listener l{&seen};
    bus.AddListener<Ping>(Callback<const Ping&>(&l, &Listener::OnPing));
    bus.AddListener<Ping>(Callback<const Ping&>([&](const Ping& p) {
        seen.push_back(100 + p.n);
        // True only in the first dispatch, after 1 and 101; the listener added here runs in that
        // same dispatch and gives 201. In the second dispatch seen was cleared and holds one entry
        // at this point, so no further listener is added.
        if (seen.size() == 2)
            bus.AddListener<Ping>(
                Callback<const Ping&>([&](const Ping& q) { seen.push_back(200 + q.n); }));
    }));
    bus.Dispatch(Pong{});
    bus.Dispatch(Ping(1));
    EXPECT_EQ(seen, (std::vector<int>{1, 101, 201}));
    bus.RemoveListener<Ping>(Callback<const Ping&>(&l, &Listener::OnPing));
    seen.clear();
    bus.Dispatch(Ping(2));
    EXPECT_EQ(seen, (std::vector<int>{102, 202}));
}

TEST(ObservableTest, RaisesOldAndNewOnlyOnARealChange) {
    Observable<int> value(3);
    std::vector<std::pair<int, int>> changes;
    value.Changed.Add([&](const int& o, const int& n) { changes.emplace_back(o, n); });
    // Equal to the current value, so no change is raised; only 3 to 4 is recorded, old value
    // first.
    value.SetValue(3);
    value.SetValue(4);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{3, 4}}));
    EXPECT_EQ(value.ToString(), "4");
}

}  // namespace
