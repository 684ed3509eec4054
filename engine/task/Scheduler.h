#pragma once
// The frame-loop scheduler behind the timed waits, and the worker pool whose results come back to
// the main thread. Waits are checked once per frame at the update stage, after the components'
// Update; a wait registered during that check is first looked at in the next frame.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Cancellation.h"
#include "engine/task/Task.h"

namespace engine {

enum class DelayType { DeltaTime, UnscaledDeltaTime };

class TaskScheduler : public ApplicationExtension {
public:
    explicit TaskScheduler(Application& app);
    ~TaskScheduler() override;

    static TaskScheduler& Current();

    // poll answers true when the wait is over; it runs once per frame until then.
    // done(error) completes the wait's task: no error, the cancellation, or what poll threw.
    void AddWait(std::function<bool()> poll, CancellationToken token,
                 std::function<void(std::exception_ptr)> done);
    // Runs fn on the main thread at the next update stage. Safe from any thread.
    void Post(std::function<void()> fn);
    // Runs job on a worker thread.
    void RunOnWorkerThread(std::function<void()> job);
    // Blocks until every job handed to the workers so far has run; its result is then posted for
    // the next update. A stepped test calls it before each frame so a worker's job always takes
    // the same number of frames, however busy the machine is.
    void WaitForWorkers();

    size_t pendingWaits() const { return waits_.size(); }
    void Tick();
    void OnShutdown() override;

private:
    // A timed wait of the scheduler's own: counted here, so it needs no predicate of its own.
    struct Timer {
        float seconds = 0.0f;
        float elapsed = 0.0f;
        int startFrame = 0;
        DelayType type = DelayType::DeltaTime;
    };
    struct Wait {
        std::function<bool()> poll;
        CancellationToken token;
        std::function<void(std::exception_ptr)> done;
        // The scheduler's own waits complete their task's state directly and poll their timer
        // (when `timed`), so the common waits cost no function objects.
        std::shared_ptr<detail::TaskState<void>> state;
        bool timed = false;
        Timer timer;
    };
    friend Task<> MakeTimedWait(float seconds, DelayType type, CancellationToken token);
    friend Task<> MakePolledWait(std::function<bool()> poll, CancellationToken token);
    void Add(Wait w);
    static bool Poll(Wait& w);
    static void Complete(Wait& w, std::exception_ptr error);
    void DrainPosts();
    void StopWorkers();
    void WorkerLoop();

    Application& app_;
    EventHandle hook_;
    std::vector<Wait> waits_;
    bool ticking_ = false;
    std::vector<Wait> added_;
    std::vector<Wait> current_;  // the waits one tick looks at

    std::mutex postMutex_;
    std::vector<std::function<void()>> posts_;

    std::mutex jobMutex_;
    std::condition_variable jobCv_;
    std::condition_variable idleCv_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
    size_t busy_ = 0;
};

// Resumes at the next frame's update stage.
Task<> NextFrame(CancellationToken token = {});
// Resumes at the next update stage (this frame's if it has not run yet).
Task<> Yield(CancellationToken token = {});
// Resumes `frames` frames from now.
Task<> DelayFrame(int frames, CancellationToken token = {});
// Waits the given milliseconds of scaled time (stands still at time scale 0) or unscaled time.
Task<> Delay(int milliseconds, DelayType type = DelayType::DeltaTime, CancellationToken token = {});
Task<> Delay(int milliseconds, bool ignoreTimeScale, CancellationToken token = {});
// Polls the predicate once per frame at the update stage, from the next check on.
Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token = {});
Task<> WaitWhile(std::function<bool()> predicate, CancellationToken token = {});
// Completes when the token is cancelled (never fails).
Task<> WaitUntilCanceled(CancellationToken token);

// Runs fn on a worker thread and resumes its awaiter on the main thread with the result.
template <typename Fn>
auto RunOnWorker(Fn fn) -> Task<std::invoke_result_t<Fn>>;

}  // namespace engine

#include "engine/task/Worker.inl"
