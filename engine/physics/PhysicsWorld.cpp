/*
 * Keeps the collider list free of duplicates, in enabling order; removing an absent collider
 * changes nothing.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace engine {

void PhysicsWorld::Add(Collider* c) {
    if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end())
        colliders_.push_back(c);
}

void PhysicsWorld::Remove(Collider* c) { std::erase(colliders_, c); }

}  // namespace engine
