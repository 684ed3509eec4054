#pragma once
// What a ray met: the collider, the point and surface normal in world space, and the distance
// from the ray's origin.
#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace engine {

class Collider;
class Transform;

struct RaycastHit {
    Ref<Collider> collider;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    // The hit collider's transform, or null when it has been destroyed since.
    Transform* transform() const;
};

}  // namespace engine
