/*
 * Polls task waits on the ticking thread and runs jobs on up to two worker threads. The functions
 * at the end put a delay or predicate into a Wait that shares its state with the returned Task,
 * and Tick polls it until it is ready, cancelled or failed. The wait lists have no lock, so waits
 * must be added on the ticking thread; other threads hand work over through Post, which Tick
 * drains before it polls.
 */
#include "engine/task/Scheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

TaskScheduler::TaskScheduler(Application& app) : app_(app) {
    hook_ = app_.AddStageCallback(
        Stage::Update, [this] { Tick(); }, StageOrder::Tasks);
}

TaskScheduler::~TaskScheduler() {
    StopWorkers();
    app_.RemoveStageCallback(Stage::Update, hook_);
}

TaskScheduler& TaskScheduler::Current() {
    return Application::Current().GetExtension<TaskScheduler>();
}

namespace {
std::exception_ptr Canceled() { return std::make_exception_ptr(OperationCanceledException()); }
}  // namespace

void TaskScheduler::AddWait(std::function<bool()> poll, CancellationToken token,
                            std::function<void(std::exception_ptr)> done) {
    Wait w;
    w.poll = std::move(poll);
    w.token = std::move(token);
    w.done = std::move(done);
    Add(std::move(w));
}

void TaskScheduler::Add(Wait w) {
    // A token already cancelled ends the wait inside this call, so MakePolledWait then returns a
    // task that is already finished.
    if (w.token.IsCancellationRequested()) {
        Complete(w, Canceled());
        return;
    }
    // Continuations run from Tick may add waits; these are held in added_, first polled in the
    // next tick and queued behind those still pending.
    if (ticking_) added_.push_back(std::move(w));
    else waits_.push_back(std::move(w));
}

bool TaskScheduler::Poll(Wait& w) {
    if (!w.timed) return w.poll();
    Timer& t = w.timer;
    // The frame the wait was made in does not count towards it.
    if (Time::frameCount == t.startFrame) return false;
    // With 0.2 s frames, a 0.5 s wait made in frame 10 reaches 0.2, 0.4 and 0.6 and ends in frame
    // 13. Zero or less ends on the first counted frame.
    t.elapsed += t.type == DelayType::DeltaTime ? Time::deltaTime : Time::unscaledDeltaTime;
    return t.elapsed >= t.seconds;
}

void TaskScheduler::Complete(Wait& w, std::exception_ptr error) {
    if (!w.state) {
        w.done(error);
        return;
    }
    // Taken out first: the wait's slot may be reused while the continuation runs.
    auto state = std::move(w.state);
    if (error) state->TrySetException(error);
    else state->TrySetResult();
}

void TaskScheduler::Post(std::function<void()> fn) {
    std::lock_guard lock(postMutex_);
    posts_.push_back(std::move(fn));
}

void TaskScheduler::DrainPosts() {
    // Each round runs its list with the lock released, so a function may itself call Post, and
    // what it posts runs in the next round. One that keeps posting itself runs 16 times here, then
    // waits for the next call.
    for (int round = 0; round < 16; ++round) {
        std::vector<std::function<void()>> list;
        {
            std::lock_guard lock(postMutex_);
            list.swap(posts_);
        }
        if (list.empty()) return;
        for (auto& fn : list) fn();
    }
}

void TaskScheduler::Tick() {
    DrainPosts();
    ticking_ = true;
    // The frame's waits move to a list kept between ticks and the pending ones come back, so a
    // steady number of waits costs no allocation.
    std::swap(current_, waits_);
    waits_.clear();
    for (auto& w : current_) {
        if (w.token.IsCancellationRequested()) {
            Complete(w, Canceled());
            continue;
        }
        bool ready = false;
        std::exception_ptr error;
        try {
            ready = Poll(w);
        } catch (...) {
            // A throwing predicate ends its wait with that failure.
            error = std::current_exception();
        }
        if (error) Complete(w, error);
        else if (ready) Complete(w, nullptr);
        else waits_.push_back(std::move(w));
    }
    current_.clear();
    ticking_ = false;
    for (auto& w : added_) waits_.push_back(std::move(w));
    added_.clear();
}

void TaskScheduler::OnShutdown() {
    // Workers end first, so that whatever their last jobs post is still picked up by the drain.
    StopWorkers();
    DrainPosts();
    // Every wait still pending ends as cancelled so its coroutine unwinds and frees its frame.
    for (int round = 0; round < 64 && (!waits_.empty() || !added_.empty()); ++round) {
        // Completing a wait can resume code that adds new ones to waits_, so the list is taken out
        // before it is walked, and the outer loop repeats for the newcomers.
        std::vector<Wait> list = std::move(waits_);
        waits_.clear();
        for (auto& w : added_) list.push_back(std::move(w));
        added_.clear();
        for (auto& w : list) Complete(w, Canceled());
        DrainPosts();
    }
}

void TaskScheduler::RunOnWorkerThread(std::function<void()> job) {
    std::unique_lock lock(jobMutex_);
    if (stopping_) {
        // Too late for a worker: run it here so its result still arrives.
        lock.unlock();
        job();
        return;
    }
    jobs_.push_back(std::move(job));
    // Workers start on demand. With one idle worker, 0 + 1 > 1 is false and that worker takes the
    // job; with it busy, 1 + 1 > 1 starts the second.
    if (workers_.size() < 2 && busy_ + jobs_.size() > workers_.size())
        workers_.emplace_back([this] { WorkerLoop(); });
    jobCv_.notify_one();
}

void TaskScheduler::WorkerLoop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(jobMutex_);
            jobCv_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Tests the queue and not stopping_, so a stopping worker leaves only once no job is
            // queued.
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            // Raised under the same lock as the pop, so WaitForWorkers can't see an idle state
            // while a job is in hand.
            ++busy_;
        }
        job();
        std::lock_guard lock(jobMutex_);
        if (--busy_ == 0 && jobs_.empty()) idleCv_.notify_all();
    }
}

void TaskScheduler::WaitForWorkers() {
    std::unique_lock lock(jobMutex_);
    idleCv_.wait(lock, [this] { return busy_ == 0 && jobs_.empty(); });
}

void TaskScheduler::StopWorkers() {
    {
        // Set under the lock so a worker can't miss it between its check and its sleep. From then
        // on no thread is added, so workers_ can be walked unlocked.
        std::lock_guard lock(jobMutex_);
        stopping_ = true;
    }
    jobCv_.notify_all();
    // Workers finish the jobs already queued (a save in flight is written to the end).
    for (auto& t : workers_)
        if (t.joinable()) t.join();
    workers_.clear();
}

Task<> MakePolledWait(std::function<bool()> poll, CancellationToken token) {
    auto state = detail::MakeTaskState<void>();
    TaskScheduler::Wait w;
    w.poll = std::move(poll);
    w.token = std::move(token);
    w.state = state;
    TaskScheduler::Current().Add(std::move(w));
    return Task<>(state);
}

Task<> MakeTimedWait(float seconds, DelayType type, CancellationToken token) {
    auto state = detail::MakeTaskState<void>();
    TaskScheduler::Wait w;
    w.token = std::move(token);
    w.state = state;
    w.timed = true;
    w.timer.seconds = seconds;
    w.timer.startFrame = Time::frameCount;
    w.timer.type = type;
    TaskScheduler::Current().Add(std::move(w));
    return Task<>(state);
}

namespace {
Task<> MakeWait(std::function<bool()> poll, CancellationToken token) {
    return MakePolledWait(std::move(poll), std::move(token));
}
}  // namespace

Task<> NextFrame(CancellationToken token) {
    const int frame = Time::frameCount;
    return MakeWait([frame] { return Time::frameCount > frame; }, std::move(token));
}

Task<> Yield(CancellationToken token) {
    return MakeWait([] { return true; }, std::move(token));
}

Task<> DelayFrame(int frames, CancellationToken token) {
    // At frame 100, 3 gives target 103; zero or less ends at the next poll, which may still fall
    // in this frame.
    const int target = Time::frameCount + std::max(frames, 0);
    return MakeWait([target] { return Time::frameCount >= target; }, std::move(token));
}

Task<> Delay(int milliseconds, DelayType type, CancellationToken token) {
    return MakeTimedWait(static_cast<float>(milliseconds) / 1000.0f, type, std::move(token));
}

Task<> Delay(int milliseconds, bool ignoreTimeScale, CancellationToken token) {
    return Delay(milliseconds,
                 ignoreTimeScale ? DelayType::UnscaledDeltaTime : DelayType::DeltaTime,
                 std::move(token));
}

Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    return MakeWait(std::move(predicate), std::move(token));
}

Task<> WaitWhile(std::function<bool()> predicate, CancellationToken token) {
    return MakeWait([p = std::move(predicate)] { return !p(); }, std::move(token));
}

Task<> WaitUntilCanceled(CancellationToken token) {
    auto state = std::make_shared<detail::TaskState<void>>();
    if (!token.CanBeCanceled()) return Task<>(state);  // never completes, as asked
    // Cancellation is the success case here, so the task gets a plain result and no exception. It
    // completes from the token's callback, not from Tick.
    token.Register([state] { state->TrySetResult(); });
    return Task<>(state);
}

}  // namespace engine
