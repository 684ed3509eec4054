#pragma once
// A convex polygon in the object's local x/z plane, extruded along y by `height` around
// `center.y`: the shape of a board tile, which a box would overlap with its neighbours.
// Corners may wind either way; a polygon of fewer than three corners is never hit.
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine {

class PrismCollider : public Collider {
public:
    // Corners as (x, z) in local space, around the polygon's outline.
    const std::vector<glm::vec2>& corners() const { return corners_; }
    void SetCorners(std::vector<glm::vec2> corners);
    // A regular polygon of `count` corners at distance `radius`, the first at angle `firstAngle`
    // degrees from +x towards +z (a flat-topped hexagon: 6 corners, first angle 0).
    void SetRegularPolygon(int count, float radius, float firstAngle = 0.0f);
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& c) { center_ = c; }
    float height() const { return height_; }
    void SetHeight(float h) { height_ = h < 0.0f ? 0.0f : h; }

protected:
    bool RaycastLocal(const glm::vec3& origin, const glm::vec3& direction, float& t,
                      glm::vec3& normal) const override;
    glm::vec3 ClosestPointLocal(const glm::vec3& point) const override;

private:
    std::vector<glm::vec2> corners_;  // counter-clockwise seen from +y (x to the right, z up)
    glm::vec3 center_{0.0f};
    float height_ = 0.1f;
};

}  // namespace engine
