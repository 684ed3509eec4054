/*
 * Checks when coroutine tasks run, finish, fail and get cancelled, against a test application
 * whose frames are stepped by hand. A task runs as soon as it is called, up to its first
 * unfinished await; from there app.Step() moves frame waits and delays on, while a
 * CompletionSource completes its waiters on the spot. A failure travels through co_await to the
 * awaiting coroutine, and Forget sends that of a detached task to the log. Each fixture test has
 * its own TestApp.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/task/Tasks.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

class TaskTest : public ::testing::Test {
protected:
    hexpulse::test::TestApp app;
};

Task<int> Immediate() { co_return 5; }

Task<int> AwaitsDone(int* steps) {
    Task<int> done = Immediate();
    ++*steps;
    int v = co_await done;  // already complete: continues inline
    ++*steps;
    co_return v + 1;
}

TEST_F(TaskTest, AwaitingACompletedTaskDoesNotSuspend) {
    int steps = 0;
    Task<int> t = AwaitsDone(&steps);
    EXPECT_TRUE(t.IsCompleted());
    // Both increments have happened before any Step, which shows that the co_await did not put the
    // rest off to a later frame.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(t.GetResult(), 6);
}

Task<> Fails() {
    co_await NextFrame();
    throw std::runtime_error("boom");
}

Task<std::string> Catches() {
    try {
        co_await Fails();
    } catch (const std::runtime_error& e) {
        co_return std::string(e.what());
    }
    co_return "no failure";
}

// Calling Catches runs it and Fails up to NextFrame, so nothing has been thrown yet. One Step must
// then resume Fails, carry its exception into the catch block and complete the outer task, all in
// the same frame.
TEST_F(TaskTest, FailureReachesTheAwaiter) {
    Task<std::string> t = Catches();
    EXPECT_FALSE(t.IsCompleted());
    app.Step();
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.GetResult(), "boom");
}

TEST_F(TaskTest, DetachedFailureIsLoggedButCancellationIsNot) {
    Forget(Fails());
    CancellationTokenSource cts;
    Forget(Delay(1000, DelayType::DeltaTime, cts.Token()));
    // The delay is cancelled before the first Step, while Fails throws during it. The count of one
    // below therefore proves that cancellation left no exception entry.
    cts.Cancel();
    app.Step(2);
    EXPECT_TRUE(app.log().Contains(LogType::Exception, "boom"));
    EXPECT_EQ(app.log().Count(LogType::Exception), 1u);
}

TEST_F(TaskTest, ScaledDelayStandsStillAtTimeScaleZeroUnscaledDoesNot) {
    Time::SetTimeScale(0.0f);
    Task<> scaled = Delay(100, DelayType::DeltaTime);
    Task<> unscaled = Delay(100, DelayType::UnscaledDeltaTime);
    app.Step(10);  // 10/64 s > 0.1 s
    EXPECT_FALSE(scaled.IsCompleted());
    EXPECT_TRUE(unscaled.IsCompleted());
    // The ten frames at scale zero added nothing to the scaled delay, so it still needs its full
    // 0.1 s: seven frames, as 7/64 is about 0.109.
    Time::SetTimeScale(1.0f);
    app.Step(6);
    EXPECT_FALSE(scaled.IsCompleted());  // 6/64 < 0.1
    app.Step(1);
    EXPECT_TRUE(scaled.IsCompleted());
}

TEST_F(TaskTest, FrameWaitsCountFrames) {
    const int start = Time::frameCount;
    Task<> next = NextFrame();
    Task<> three = DelayFrame(3);
    int polls = 0;
    // The condition is not polled at creation: otherwise the count would reach 4 on the third
    // Step, and the check that the wait is still pending there would fail.
    Task<> until = WaitUntil([&] { return ++polls == 4; });
    app.Step();
    EXPECT_TRUE(next.IsCompleted());
    EXPECT_FALSE(three.IsCompleted());
    app.Step(2);
    EXPECT_TRUE(three.IsCompleted());
    EXPECT_EQ(Time::frameCount, start + 3);
    EXPECT_FALSE(until.IsCompleted());
    app.Step();
    EXPECT_TRUE(until.IsCompleted());
    EXPECT_EQ(polls, 4);  // once per frame
}

TEST_F(TaskTest, WhenAllWhenAnyAndCompletionSource) {
    CompletionSource<int> a;
    CompletionSource<> b;
    Task<> all = WhenAll(a.task(), b.task());
    // WhenAny yields the index of the task that finished first; b stands at 0, hence the 0
    // expected below. No frame is stepped in this test, so the long delays stay pending
    // throughout.
    Task<int> any = WhenAny(std::vector<Task<>>{b.task(), Delay(5000)});
    EXPECT_TRUE(a.TrySetResult(1));
    EXPECT_FALSE(a.TrySetResult(2));  // a second completion is ignored
    EXPECT_EQ(a.task().GetResult(), 1);
    EXPECT_FALSE(all.IsCompleted());
    b.TrySetResult();
    EXPECT_TRUE(all.IsCompleted());
    EXPECT_EQ(any.GetResult(), 0);

    CompletionSource<> c;
    Task<> failing = WhenAll(std::vector<Task<>>{c.task(), Delay(5000)});
    c.TrySetException(std::make_exception_ptr(std::runtime_error("x")));
    // One failure is enough to fault the whole at once, although the delay beside it is still
    // pending.
    EXPECT_TRUE(failing.IsFaulted());
}

TEST_F(TaskTest, DroppedCompletionSourceCancelsItsTask) {
    Task<> t;
    {
        CompletionSource<> cs;
        t = cs.task();
    }
    // The task outlives its source. Without the cancellation, whoever awaits it would wait for a
    // result that nobody can set any more.
    EXPECT_TRUE(t.IsCanceled());
}

// The loop has no exit of its own: it ends when the token is cancelled and the co_await throws out
// of Run.
struct Looper : Component {
    int ticks = 0;
    Task<> Run() {
        auto token = destroyCancellationToken();
        for (;;) {
            co_await NextFrame(token);
            ++ticks;
        }
    }
};

TEST_F(TaskTest, DestroyedObjectsTasksStop) {
    auto& go = GameObject::Create("looper");
    Looper& l = go.AddComponent<Looper>();
    // After the destruction l must not be touched, so the checks at the end read just ref, which
    // turns false, and the task.
    Ref<Looper> ref = &l;
    Task<> run = l.Run();
    app.Step(3);
    EXPECT_EQ(l.ticks, 3);
    Destroy(&go);
    app.Step(3);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(run.IsCanceled());
}

TEST_F(TaskTest, WorkerResultResumesOnTheMainThread) {
    const auto mainId = std::this_thread::get_id();
    std::thread::id resumedOn;
    // The closure is kept in a named variable because the coroutine reaches resumedOn through the
    // closure's captures, which are not copied into its frame; it has to live until the task is
    // done.
    auto job = [&]() -> Task<int> {
        int v = co_await RunOnWorker([] { return 41; });
        resumedOn = std::this_thread::get_id();
        co_return v + 1;
    };
    Task<int> t = job();
    ASSERT_TRUE(app.StepUntilReal([&] { return t.IsCompleted(); }));
    EXPECT_EQ(t.GetResult(), 42);
    EXPECT_EQ(resumedOn, mainId);
}

Task<int> ValueAfter(int value, int milliseconds) {
    co_await Delay(milliseconds);
    if (value < 0) throw std::runtime_error("negative");
    co_return value;
}

// Takes the task by value, so several recorders can await the same one. The await binds tighter
// than the product: value 2 with tag 1 gives 2 * 10 + 1 = 21, and a failure gives -1.
Task<> Record(Task<int> task, std::vector<int>* out, int tag) {
    try {
        out->push_back(co_await task * 10 + tag);
    } catch (const std::runtime_error&) {
        out->push_back(-tag);
    }
}

// Frames, states and waits of finished tasks are reused by the next ones: each round's awaiters
// must run once, in the order they came, with their own round's result or failure.
TEST_F(TaskTest, ReusedTaskMemoryCarriesNothingOverFromEarlierTasks) {
    std::vector<int> seen;
    const int values[] = {1, -1, 2, 3};
    for (int v : values) {
        Task<int> t = ValueAfter(v, 20);
        Task<> first = Record(t, &seen, 1);
        Task<> second = Record(t, &seen, 2);
        // The recorders catch the failure for themselves; this detached use is what puts the
        // failure of round -1 in the log, once.
        Forget(t);
        ASSERT_TRUE(app.StepUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, 10));
    }
    EXPECT_EQ(seen, (std::vector<int>{11, 12, -1, -2, 21, 22, 31, 32}));
    EXPECT_EQ(app.log().Count(LogType::Exception), 1u);  // the one detached failure
}

// Uses no fixture, because the application has to end inside the test while the task lives on
// outside its scope. The lambda captures nothing, so its coroutine may outlast the temporary
// closure.
TEST(TaskShutdown, PendingWaitsUnwindWhenTheApplicationEnds) {
    Task<> pending;
    {
        hexpulse::test::TestApp app;
        pending = []() -> Task<> { co_await Delay(100000); }();
        app.Step();
    }
    EXPECT_TRUE(pending.IsCanceled());
}

}  // namespace
