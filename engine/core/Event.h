#pragma once
// Multicast callbacks. Handlers run in the order they were added. A handler added during a raise
// waits for the next raise; a handler removed during a raise is not called any more, so a listener
// that unsubscribes on its way out is never called after it left.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Identifies one subscription. Zero is "no subscription".
struct EventHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const EventHandle&) const = default;
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // Copying an event would copy its listeners' subscriptions behind their backs.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    // owner: optional key, so that everything one object added can be removed at once.
    EventHandle Add(Handler handler, const void* owner = nullptr) {
        auto& st = State();
        EventHandle h{++st.nextId};
        std::shared_ptr<Handler> held;
        if (auto* spare = Spare(); spare && !spare->empty()) {
            held = std::move(spare->back());
            spare->pop_back();
            *held = std::move(handler);
        } else {
            held = std::make_shared<Handler>(std::move(handler));
        }
        st.entries.push_back(Entry{h.id, owner, std::move(held)});
        return h;
    }

    // Makes room for `n` listeners at once now (when the owner is made) rather than on later adds.
    void Reserve(size_t n) { State().entries.reserve(n); }

    bool Remove(EventHandle handle) {
        if (!state_ || !handle) return false;
        for (auto& e : state_->entries) {
            if (e.id == handle.id && e.handler) {
                Release(e);
                Compact();
                return true;
            }
        }
        return false;
    }

    // Removes every handler added with this owner key.
    size_t RemoveOwner(const void* owner) {
        if (!state_ || !owner) return 0;
        size_t n = 0;
        for (auto& e : state_->entries) {
            if (e.owner == owner && e.handler) {
                Release(e);
                ++n;
            }
        }
        Compact();
        return n;
    }

    void Clear() {
        if (!state_) return;
        for (auto& e : state_->entries)
            if (e.handler) Release(e);
        Compact();
    }

    size_t Count() const {
        if (!state_) return 0;
        size_t n = 0;
        for (auto& e : state_->entries) n += e.handler ? 1 : 0;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) {
        if (!state_) return;
        // The state is kept alive for the raise even if a handler destroys the event's owner.
        auto st = state_;
        ++st->raising;
        struct Guard {
            std::shared_ptr<StateData> s;
            Event* self;
            ~Guard() {
                if (--s->raising == 0) CompactState(*s);
            }
        } guard{st, this};
        const size_t n = st->entries.size();
        for (size_t i = 0; i < n; ++i) {
            std::shared_ptr<Handler> h = st->entries[i].handler;
            if (!h) continue;
            (*h)(args...);
            // A handler that removed itself (a chaser leaving its dead target) could not give its
            // holder back while it ran; once it has returned, the holder is free for reuse.
            if (!st->entries[i].handler) Recycle(std::move(h));
        }
    }

    void operator()(Args... args) { Invoke(args...); }

private:
    struct Entry {
        uint64_t id;
        const void* owner;
        std::shared_ptr<Handler> handler;
    };
    struct StateData {
        std::vector<Entry> entries;
        uint64_t nextId = 0;
        int raising = 0;
    };

    // Holders of removed handlers, reused by later adds to any event of the same signature:
    // listeners that move from one event to another every few frames (a troop following its
    // latest target's death) then allocate nothing. Per thread, and never more than a few.
    // Null once the thread's list is gone (objects torn down at exit may still unsubscribe), and
    // always null in builds without recycling, so the sanitizers see every holder freed.
    static std::vector<std::shared_ptr<Handler>>* Spare() {
#ifdef HEXPULSE_NO_RECYCLING
        return nullptr;
#else
        thread_local struct Holder {
            std::vector<std::shared_ptr<Handler>>* list = [] {
                auto* v = new std::vector<std::shared_ptr<Handler>>();
                v->reserve(kMaxSpare);
                return v;
            }();
            ~Holder() {
                delete list;
                list = nullptr;
            }
        } holder;
        return holder.list;
#endif
    }
    static constexpr size_t kMaxSpare = 256;

    // Drops an entry's handler (and what it captured); its holder is kept for reuse unless a
    // raise in progress still holds it.
    void Release(Entry& e) { Recycle(std::move(e.handler)); }

    // Keeps a holder nobody else holds (a raise in progress may still) for a later add.
    static void Recycle(std::shared_ptr<Handler>&& held) {
        auto* spare = Spare();
        if (spare && held.use_count() == 1 && spare->size() < kMaxSpare) {
            *held = nullptr;
            spare->push_back(std::move(held));
        }
        held.reset();
    }

    StateData& State() {
        if (!state_) {
            state_ = std::make_shared<StateData>();
            // Room for a few listeners at once (a troop's death is watched by every troop chasing
            // it, and chasers come and go), so the list does not grow step by step in a fight.
            state_->entries.reserve(kFirstCapacity);
        }
        return *state_;
    }
    static constexpr size_t kFirstCapacity = 8;
    static void CompactState(StateData& s) {
        std::erase_if(s.entries, [](const Entry& e) { return !e.handler; });
    }
    void Compact() {
        if (state_ && state_->raising == 0) CompactState(*state_);
    }

    std::shared_ptr<StateData> state_;
};

}  // namespace engine
