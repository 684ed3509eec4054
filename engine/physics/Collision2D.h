#pragma once
// A contact between two flat colliders, told to the objects on both sides: `collider` is the
// listener's own, `otherCollider` the one it touched.
#include "engine/core/Ref.h"

namespace engine {

class Collider2D;
class GameObject;

struct Collision2D {
    Ref<Collider2D> collider;
    Ref<Collider2D> otherCollider;

    // The other side's object, or null when it has gone.
    GameObject* gameObject() const;
};

// Implemented by components that want to hear when their object's flat colliders begin to touch
// another object's.
class ICollisionListener2D {
public:
    virtual ~ICollisionListener2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& collision) = 0;
};

}  // namespace engine
