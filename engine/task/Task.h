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
        continuations_.push_back(std::move(fn));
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
        auto list = std::move(continuations_);
        continuations_.clear();
        for (auto& fn : list) RunGuarded(fn);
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
    std::vector<std::function<void()>> continuations_;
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
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    Task<T> get_return_object() { return Task<T>(state); }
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
    auto s = std::make_shared<detail::TaskState<T>>();
    s->TrySetResult(std::move(value));
    return Task<T>(s);
}
template <typename T = void>
Task<T> FromException(std::exception_ptr e) {
    auto s = std::make_shared<detail::TaskState<T>>();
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
    s->OnCompleted([w = std::weak_ptr<detail::TaskState<T>>(s)] {
        auto st = w.lock();
        if (st && st->status == TaskStatus::Faulted) Debug::LogException(st->error);
    });
}

}  // namespace engine
