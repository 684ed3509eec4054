/*
 * Carries an event from Dispatch to the callbacks that AddListener stored under the same static
 * type, one vector per type. The CallbackKey ties adding to removal, so a Callback rebuilt from
 * the same object and method still removes the first. Listeners run synchronously, inside
 * Dispatch.
 */
#pragma once
// A bus of typed events: listeners by event type, in slots that are reused once emptied.
#include <map>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "game/core/Callback.h"
#include "game/core/GlobalEvent.h"
#include "game/core/IService.h"

namespace game {

class GlobalEventService : public IService {
public:
    struct Data {
        bool IsEmpty = true;
        Callback<const GlobalEvent&> Action;
    };

    template <typename T>
    void AddListener(const Callback<const T&>& listener) {
        static_assert(std::is_base_of_v<GlobalEvent, T>);
        std::vector<Data>& list = _delegates[std::type_index(typeid(T))];
        // The wrapper keeps the listener's key so that RemoveListener can match it. The cast holds
        // because only Dispatch of T reaches this list.
        Callback<const GlobalEvent&> slotAction(listener.Key(), [listener](const GlobalEvent& e) {
            listener(static_cast<const T&>(e));
        });
        for (Data& slot : list) {
            if (slot.IsEmpty) {
                slot = Data{false, std::move(slotAction)};
                return;
            }
        }
        list.push_back(Data{false, std::move(slotAction)});
    }

    template <typename T>
    void RemoveListener(const Callback<const T&>& listener) {
        auto it = _delegates.find(std::type_index(typeid(T)));
        if (it == _delegates.end()) return;
        for (Data& slot : it->second) {
            // The loop goes on after a match: a listener added twice holds two slots, and one call
            // empties both.
            if (!slot.IsEmpty && slot.Action.Key() == listener.Key()) {
                slot.Action.Reset();
                slot.IsEmpty = true;
            }
        }
    }

    // Listeners added during a dispatch are called in the same dispatch.
    template <typename T>
    void Dispatch(const T& globalEvent) {
        static_assert(std::is_base_of_v<GlobalEvent, T>);
        const std::type_index key(typeid(T));
        for (size_t i = 0;; ++i) {
            // Looked up anew each time, since a listener may grow the vector and move its slots,
            // or call DeInit.
            auto it = _delegates.find(key);
            if (it == _delegates.end() || i >= it->second.size()) return;
            if (it->second[i].IsEmpty) continue;
            // A copy, so a listener that removes itself does not destroy the function it is
            // running in.
            Callback<const GlobalEvent&> action = it->second[i].Action;
            action(globalEvent);
        }
    }

    void OnUpdate() override {}
    void DeInit() override { _delegates.clear(); }

private:
    std::map<std::type_index, std::vector<Data>> _delegates;
};

}  // namespace game
