/*
 * Answers ray and closest-point queries against a sphere with plain vector arithmetic in local
 * space.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

namespace engine {

bool SphereCollider::RaycastLocal(const glm::vec3& origin, const glm::vec3& direction, float& t,
                                  glm::vec3& normal) const {
    const glm::vec3 m = origin - center_;
    const float a = glm::dot(direction, direction);
    const float b = glm::dot(m, direction);
    const float c = glm::dot(m, m) - radius_ * radius_;
    if (c <= 0.0f) return false;  // starts inside
    const float disc = b * b - a * c;
    if (a <= 0.0f || disc < 0.0f) return false;
    // Near root of a*t² + 2*b*t + c = 0. Aimed at the centre from 2 away with radius 0.5 and a
    // unit direction: b = -2, c = 3.75, disc = 0.25, hit = 1.5.
    const float hit = (-b - std::sqrt(disc)) / a;
    if (hit < 0.0f) return false;
    t = hit;
    normal = (origin + direction * hit - center_) / (radius_ > 0.0f ? radius_ : 1.0f);
    return true;
}

glm::vec3 SphereCollider::ClosestPointLocal(const glm::vec3& point) const {
    const glm::vec3 d = point - center_;
    const float len = glm::length(d);
    // A zero `len` takes the first branch, as the radius is never negative, so nothing divides by
    // zero.
    return len <= radius_ ? point : center_ + d * (radius_ / len);
}

}  // namespace engine
