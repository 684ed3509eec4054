#pragma once

namespace game {

// Implemented by components of pooled objects (and their children) that reset themselves.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    // The item has just been taken from its pool and activated (before it is placed).
    virtual void OnSpawn() = 0;
    // The item has just been deactivated and returned.
    virtual void OnDespawn() = 0;
};

}  // namespace game
