/*
 * Holds a centre and radius and supplies the two local-space queries that Collider leaves to its
 * shapes.
 */
#pragma once
// A sphere in the object's local space.
#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& c) { center_ = c; }
    float radius() const { return radius_; }
    // Negative radii become 0; both queries rely on this, since squaring would hide the sign.
    void SetRadius(float r) { radius_ = r < 0.0f ? 0.0f : r; }

protected:
    bool RaycastLocal(const glm::vec3& origin, const glm::vec3& direction, float& t,
                      glm::vec3& normal) const override;
    glm::vec3 ClosestPointLocal(const glm::vec3& point) const override;

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
};

}  // namespace engine
