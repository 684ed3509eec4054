/*
 * Intersects rays with the box, and finds its nearest point, by treating it as three slabs, one
 * per axis, between the corners center - size/2 and center + size/2. Both methods need the low
 * corner not to exceed the high one, which SetSize ensures by storing absolute values.
 */
#include "engine/physics/BoxCollider.h"

#include <limits>

namespace engine {

bool BoxCollider::RaycastLocal(const glm::vec3& origin, const glm::vec3& direction, float& t,
                               glm::vec3& normal) const {
    const glm::vec3 lo = center_ - size_ * 0.5f, hi = center_ + size_ * 0.5f;
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int a = 0; a < 3; ++a) {
        // A ray parallel to a slab never crosses its faces, and dividing would give infinities or
        // NaN, so only the origin's position counts.
        if (direction[a] == 0.0f) {
            if (origin[a] < lo[a] || origin[a] > hi[a]) return false;
            continue;
        }
        float t0 = (lo[a] - origin[a]) / direction[a];
        float t1 = (hi[a] - origin[a]) / direction[a];
        float sign = -1.0f;  // entering through the low face
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1.0f;
        }
        // The hit is the latest entry over the slabs. From y = 5 straight down onto a unit box at
        // the origin, the y slab gives 5.5 and 4.5, swapped to enter 4.5 and exit 5.5, with normal
        // +y.
        if (t0 > enter) {
            enter = t0;
            enterAxis = a;
            enterSign = sign;
        }
        if (t1 < exit) exit = t1;
        if (enter > exit) return false;
    }
    if (enterAxis < 0 || enter < 0.0f) return false;  // parallel to nothing, or starting inside
    t = enter;
    normal = glm::vec3(0.0f);
    normal[enterAxis] = enterSign;
    return true;
}

glm::vec3 BoxCollider::ClosestPointLocal(const glm::vec3& point) const {
    return glm::clamp(point, center_ - size_ * 0.5f, center_ + size_ * 0.5f);
}

}  // namespace engine
