#pragma once
#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/task/Task.h"
#include "game/flow/ISequenceElement.h"

namespace game {

// ActionElement<T>: calls a callback with the value given at construction. ActionElement<>
// (below) runs a plain callback, or an asynchronous one and waits for its task.
template <typename T = void>
class ActionElement : public ISequenceElement {
public:
    ActionElement(std::function<void(T)> action, T value)
        : _value(std::move(value)), _actionWithParam(std::move(action)) {}

    engine::Task<> Execute() override {
        if (_actionWithParam) _actionWithParam(_value);
        return engine::CompletedTask();
    }

private:
    T _value;
    std::function<void(T)> _actionWithParam;
};

template <>
class ActionElement<void> : public ISequenceElement {
public:
    // A callback that answers a task is the asynchronous form; any other is the plain one.
    template <typename F>
    requires std::invocable<F&>
    explicit ActionElement(F&& action) {
        if constexpr (std::is_same_v<std::invoke_result_t<F&>, engine::Task<>>)
            _asyncAction = std::forward<F>(action);
        else _action = std::forward<F>(action);
    }

    engine::Task<> Execute() override;

private:
    std::function<void()> _action;
    std::function<engine::Task<>()> _asyncAction;
};

}  // namespace game
