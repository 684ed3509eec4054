#pragma once
// The colliders that take part in queries: those enabled on active objects, in the order they
// were enabled (the order that breaks ties between equal distances).
#include <vector>

#include "engine/core/Application.h"

namespace engine {

class Collider;

class PhysicsWorld : public ApplicationExtension {
public:
    explicit PhysicsWorld(Application&) { colliders_.reserve(256); }

    void Add(Collider* c);
    void Remove(Collider* c);
    const std::vector<Collider*>& colliders() const { return colliders_; }

private:
    std::vector<Collider*> colliders_;  // not owned: each leaves in its OnDisable
};

}  // namespace engine
