#pragma once
// The listener list of a UI control (a button's click, a slider's value), with the names UI code
// uses.
#include <functional>
#include <utility>

#include "engine/core/Event.h"

namespace engine {

template <typename... Args>
class UiEvent : public Event<Args...> {
public:
    EventHandle AddListener(std::function<void(Args...)> fn, const void* owner = nullptr) {
        return this->Add(std::move(fn), owner);
    }
    bool RemoveListener(EventHandle h) { return this->Remove(h); }
    void RemoveAllListeners() { this->Clear(); }
};

}  // namespace engine
