#pragma once
// Combinators. WhenAll completes when every task has completed, and fails as soon as one of them
// fails (with that failure). WhenAny completes with the index of the first task to complete, and
// carries that task's failure if it failed.
#include <memory>
#include <vector>

#include "engine/task/Task.h"

namespace engine {

template <typename T>
Task<> WhenAll(const std::vector<Task<T>>& tasks) {
    auto state = std::make_shared<detail::TaskState<void>>();
    auto left = std::make_shared<size_t>(tasks.size());
    if (tasks.empty()) {
        state->TrySetResult();
        return Task<>(state);
    }
    for (const auto& t : tasks) {
        t.OnCompleted([state, left, t] {
            if (t.exception()) {
                state->TrySetException(t.exception());
                return;
            }
            if (--*left == 0) state->TrySetResult();
        });
    }
    return Task<>(state);
}

template <typename... Ts>
Task<> WhenAll(const Task<Ts>&... tasks) {
    auto state = std::make_shared<detail::TaskState<void>>();
    auto left = std::make_shared<size_t>(sizeof...(Ts));
    if constexpr (sizeof...(Ts) == 0) {
        state->TrySetResult();
    } else {
        auto hook = [&](const auto& t) {
            t.OnCompleted([state, left, t] {
                if (t.exception()) {
                    state->TrySetException(t.exception());
                    return;
                }
                if (--*left == 0) state->TrySetResult();
            });
        };
        (hook(tasks), ...);
    }
    return Task<>(state);
}

// The results of every task, in the given order.
template <typename T>
Task<std::vector<T>> WhenAllResults(std::vector<Task<T>> tasks) {
    co_await WhenAll(tasks);
    std::vector<T> out;
    out.reserve(tasks.size());
    for (auto& t : tasks) out.push_back(t.GetResult());
    co_return out;
}

template <typename T>
Task<int> WhenAny(const std::vector<Task<T>>& tasks) {
    auto state = std::make_shared<detail::TaskState<int>>();
    for (size_t i = 0; i < tasks.size(); ++i) {
        const auto& t = tasks[i];
        t.OnCompleted([state, t, i] {
            if (t.exception()) state->TrySetException(t.exception());
            else state->TrySetResult(static_cast<int>(i));
        });
        if (state->done()) break;
    }
    return Task<int>(state);
}

template <typename... Ts>
Task<int> WhenAny(const Task<Ts>&... tasks) {
    auto state = std::make_shared<detail::TaskState<int>>();
    int index = 0;
    auto hook = [&](const auto& t) {
        const int i = index++;
        if (state->done()) return;
        t.OnCompleted([state, t, i] {
            if (t.exception()) state->TrySetException(t.exception());
            else state->TrySetResult(i);
        });
    };
    (hook(tasks), ...);
    return Task<int>(state);
}

}  // namespace engine
