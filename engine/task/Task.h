#pragma once
// Task<T>: a C++20 coroutine bound to the frame loop, in the style the game's code was written for.
// - A coroutine starts at once and runs until its first wait (hot start).
// - Awaiting a task that is already complete never suspends.
// - A failure travels as an exception to every awaiter; a cancelled wait raises
//   OperationCanceledException.
// - Continuations run on the main thread, right where the awaited task completes.
// A task may be awaited several times and copied freely: copies share one state.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Cancellation.h"
#include "engine/core/Log.h"
#include "engine/task/BlockRecycler.h"

namespace engine {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

namespace detail {

class TaskStateBase {
public:
    TaskStatus status = TaskStatus::Pending;
    std::exception_ptr error;

    bool done() const { return status != TaskStatus::Pending; }

    void OnCompleted(std::function<void()> fn) {
        if (done()) {
            RunGuarded(fn);
            return;
        }
        // Most tasks have one awaiter: it waits inline, so the state needs no list for it.
        if (!first_) first_ = std::move(fn);
        else more_.push_back(std::move(fn));
    }

    bool TrySetException(std::exception_ptr e) {
        if (done()) return false;
        error = e;
        status = IsCancellation(e) ? TaskStatus::Canceled : TaskStatus::Faulted;
        Finish();
        return true;
    }

    void Rethrow() const {
        if (error) std::rethrow_exception(error);
    }

    static bool IsCancellation(const std::exception_ptr& e) {
        try {
            std::rethrow_exception(e);
        } catch (const OperationCanceledException&) {
            return true;
        } catch (...) {
            return false;
        }
    }

protected:
    void Finish() {
        auto first = std::move(first_);
        first_ = nullptr;
        auto more = std::move(more_);
        more_.clear();
        if (first) RunGuarded(first);
        for (auto& fn : more) RunGuarded(fn);
    }

private:
    static void RunGuarded(std::function<void()>& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        } catch (...) {
            Debug::Write(LogType::Exception, "unknown exception in a task continuation");
        }
    }
    std::function<void()> first_;
    std::vector<std::function<void()>> more_;
};

template <typename T>
class TaskState : public TaskStateBase {
public:
    std::optional<T> value;
    bool TrySetResult(T v) {
        if (done()) return false;
        value.emplace(std::move(v));
        status = TaskStatus::Succeeded;
        Finish();
        return true;
    }
    T Get() const {
        Rethrow();
        return *value;
    }
};

template <>
class TaskState<void> : public TaskStateBase {
public:
    bool TrySetResult() {
        if (done()) return false;
        status = TaskStatus::Succeeded;
        Finish();
        return true;
    }
    void Get() const { Rethrow(); }
};

// A new pending state, in a recycled block.
template <typename T>
std::shared_ptr<TaskState<T>> MakeTaskState() {
    return std::allocate_shared<TaskState<T>>(RecyclingAllocator<TaskState<T>>{});
}

template <typename T>
struct TaskPromise;

}  // namespace detail

template <typename T = void>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using State = detail::TaskState<T>;

    Task() = default;  // a default void task counts as completed
    explicit Task(std::shared_ptr<State> s) : state_(std::move(s)) {}

    bool valid() const { return state_ != nullptr; }
    TaskStatus status() const { return state_ ? state_->status : TaskStatus::Succeeded; }
    bool IsCompleted() const { return status() != TaskStatus::Pending; }
    bool IsCompletedSuccessfully() const { return status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return status() == TaskStatus::Canceled; }
    std::exception_ptr exception() const { return state_ ? state_->error : nullptr; }

    // The result of a completed task; rethrows its failure.
    T GetResult() const {
        if constexpr (std::is_void_v<T>) {
            if (state_) state_->Get();
        } else {
            return state_->Get();
        }
    }

    // Runs fn (on the main thread) when the task completes, at once if it already has.
    void OnCompleted(std::function<void()> fn) const {
        if (!state_) {
            fn();
            return;
        }
        state_->OnCompleted(std::move(fn));
    }

    struct Awaiter {
        std::shared_ptr<State> s;
        bool await_ready() const noexcept { return !s || s->done(); }
        void await_suspend(std::coroutine_handle<> h) const {
            s->OnCompleted([h] { h.resume(); });
        }
        T await_resume() const {
            if constexpr (std::is_void_v<T>) {
                if (s) s->Get();
            } else {
                return s->Get();
            }
        }
    };
    Awaiter operator co_await() const { return Awaiter{state_}; }

    const std::shared_ptr<State>& state() const { return state_; }

private:
    std::shared_ptr<State> state_;
};

namespace detail {

template <typename T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = MakeTaskState<T>();
    Task<T> get_return_object() { return Task<T>(state); }
    // Coroutine frames come from the recycled blocks: a pulse or a bounce starts one every time.
    static void* operator new(std::size_t size) { return BlockRecycler::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept {
        BlockRecycler::Free(frame, size);
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->TrySetException(std::current_exception()); }
};

template <typename T>
struct TaskPromise : TaskPromiseBase<T> {
    template <typename U>
    void return_value(U&& v) {
        this->state->TrySetResult(T(std::forward<U>(v)));
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    void return_void() { state->TrySetResult(); }
};

}  // namespace detail

// Ready-made tasks.
inline Task<> CompletedTask() { return Task<>(); }
template <typename T>
Task<T> FromResult(T value) {
    auto s = detail::MakeTaskState<T>();
    s->TrySetResult(std::move(value));
    return Task<T>(s);
}
template <typename T = void>
Task<T> FromException(std::exception_ptr e) {
    auto s = detail::MakeTaskState<T>();
    s->TrySetException(e);
    return Task<T>(s);
}
template <typename T = void>
Task<T> FromCanceled() {
    return FromException<T>(std::make_exception_ptr(OperationCanceledException()));
}

// Lets a task run on without an awaiter. A failure is logged; a cancellation is not.
template <typename T>
void Forget(const Task<T>& task) {
    auto s = task.state();
    if (!s) return;
    // The state runs its continuations itself, so it is alive whenever this one runs; a state
    // dropped unfinished drops the continuation without running it.
    detail::TaskState<T>* st = s.get();
    s->OnCompleted([st] {
        if (st->status == TaskStatus::Faulted) Debug::LogException(st->error);
    });
}

}  // namespace engine
