#pragma once
// The base of everything that lives in a scene: game objects and their components.
// Each object owns a life token; weak handles (Ref<T>) watch it and read as null once the object
// is gone, so a destroyed board, troop or window can never be touched after its death.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t GetInstanceID() const { return id_; }
    std::weak_ptr<const void> LifeHandle() const { return life_; }
    // True between the start of a destroy and the object's removal (its OnDisable/OnDestroy run
    // then).
    bool IsBeingDestroyed() const { return beingDestroyed_; }
    // True from a deferred Destroy until the object goes at the end of the frame: drawing, hit
    // tests and layouts pass over it, so a list rebuilt in one frame shows only its new rows.
    bool IsDestroyQueued() const { return destroyQueued_ || beingDestroyed_; }

protected:
    void SetBeingDestroyed() { beingDestroyed_ = true; }
    void SetDestroyQueued() { destroyQueued_ = true; }
    // Handles read as null from here on; called just before the memory goes.
    void ReleaseLife() { life_.reset(); }

private:
    std::shared_ptr<const int> life_;
    uint64_t id_;
    bool beingDestroyed_ = false;
    bool destroyQueued_ = false;
};

// Raised when code reaches through a handle whose object has been destroyed.
class MissingReferenceException : public std::logic_error {
public:
    explicit MissingReferenceException(const std::string& what) : std::logic_error(what) {}
};

}  // namespace engine
