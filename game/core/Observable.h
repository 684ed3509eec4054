#pragma once
// A value with a change notification: Changed(old, new) after every change to an unequal value.
#include <sstream>
#include <string>
#include <utility>

#include "engine/core/Event.h"

namespace game {

template <typename T>
class Observable {
public:
    Observable() = default;
    explicit Observable(T value) : _value(std::move(value)) {}

    engine::Event<const T&, const T&> Changed;

    const T& Value() const { return _value; }
    void SetValue(T value) {
        if (value == _value) return;
        T old = std::exchange(_value, std::move(value));
        Changed.Invoke(old, _value);
    }

    std::string ToString() const {
        if constexpr (std::is_convertible_v<T, std::string>) {
            return std::string(_value);
        } else {
            std::ostringstream out;
            out << _value;
            return out.str();
        }
    }

private:
    T _value{};
};

}  // namespace game
