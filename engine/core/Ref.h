#pragma once
// Ref<T>: a weak handle to a scene object (or to an interface a scene object implements).
// It never owns; it reads as null as soon as the object has been destroyed.
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    Ref(T& p) { Reset(&p); }

    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : ptr_(other.ptr_), life_(other.life_) {}

    T* get() const noexcept { return (ptr_ && !life_.expired()) ? ptr_ : nullptr; }
    explicit operator bool() const noexcept { return get() != nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    // Ref<Derived> or Ref<Interface> of the same object, null when it is not one.
    template <typename U>
    Ref<U> As() const {
        T* p = get();
        if (!p) return {};
        U* u = dynamic_cast<U*>(p);
        Ref<U> r;
        if (u) {
            r.ptr_ = u;
            r.life_ = life_;
        }
        return r;
    }

    // Two handles are equal when they name the same live object; every dead handle equals null.
    template <typename U>
    bool operator==(const Ref<U>& o) const noexcept {
        return static_cast<const void*>(get()) == static_cast<const void*>(o.get());
    }
    bool operator==(std::nullptr_t) const noexcept { return get() == nullptr; }
    bool operator==(const T* p) const noexcept { return get() == p; }

    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

private:
    template <typename U>
    friend class Ref;

    void Reset(T* p) {
        ptr_ = p;
        if (!p) return;
        if constexpr (std::is_base_of_v<Object, T>) {
            life_ = static_cast<const Object*>(p)->LifeHandle();
        } else {
            // An interface: the object behind it must be a scene object.
            const Object* o = dynamic_cast<const Object*>(p);
            if (o) life_ = o->LifeHandle();
            else ptr_ = nullptr;
        }
    }

    T& Checked() const {
        T* p = get();
        if (!p)
            throw MissingReferenceException(
                "The object of this handle has been destroyed or was never set.");
        return *p;
    }

    T* ptr_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace engine
