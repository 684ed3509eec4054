#pragma once
// A callback with an identity, so that it can be removed again: one made from an object and a
// member function equals every other made from the same pair; one made from any other callable
// gets a fresh handle that its copies share.
//   auto tick = Callback<>(this, &OpponentSearchWindow::Tick);
//   timers.AddDelayListener(tick, 2.0f);  ...  timers.RemoveDelayListener(Callback<>(this,
//   &OpponentSearchWindow::Tick));
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <typeindex>
#include <utility>

namespace game {

struct CallbackKey {
    const void* owner = nullptr;
    std::type_index ownerType = std::type_index(typeid(void));
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    std::uint64_t handle = 0;  // non-zero for callbacks that are not an (object, method) pair

    bool operator==(const CallbackKey&) const = default;

    static CallbackKey NewHandle() {
        static std::atomic<std::uint64_t> next{0};
        CallbackKey key;
        key.handle = ++next;
        return key;
    }
    template <typename T, typename M>
    static CallbackKey Of(const T* owner, M method) {
        static_assert(sizeof(M) <= sizeof(std::array<unsigned char, 2 * sizeof(void*)>));
        CallbackKey key;
        key.owner = owner;
        key.ownerType = std::type_index(typeid(T));
        std::memcpy(key.method.data(), &method, sizeof(M));
        return key;
    }
};

template <typename... Args>
class Callback {
public:
    Callback() = default;
    // Any callable; its identity is a new handle.
    template <typename F>
    requires(std::is_invocable_v<F&, Args...> && !std::is_same_v<std::remove_cvref_t<F>, Callback>)
        Callback(F fn)
        : _fn(std::move(fn)), _key(CallbackKey::NewHandle()) {}
    // An object and one of its member functions; its identity is the pair.
    template <typename T>
    Callback(T* owner, void (T::*method)(Args...))
        : _fn([owner, method](Args... a) { (owner->*method)(std::forward<Args>(a)...); }),
          _key(CallbackKey::Of(owner, method)) {}
    // A callable under an identity the caller chooses (an adapter keeps the one it wraps).
    Callback(CallbackKey key, std::function<void(Args...)> fn) : _fn(std::move(fn)), _key(key) {}

    explicit operator bool() const { return static_cast<bool>(_fn); }
    void operator()(Args... args) const { _fn(std::forward<Args>(args)...); }
    const CallbackKey& Key() const { return _key; }
    void Reset() {
        _fn = nullptr;
        _key = CallbackKey();
    }

    // Same identity: the same (object, method) pair, or copies of one callable.
    friend bool operator==(const Callback& a, const Callback& b) {
        return a._fn && b._fn && a._key == b._key;
    }

private:
    std::function<void(Args...)> _fn;
    CallbackKey _key;
};

}  // namespace game
