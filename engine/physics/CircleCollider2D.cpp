/*
 * Places the circle in the world plane, leaving isBox false so that overlap tests read the radius.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

WorldShape2D CircleCollider2D::WorldShape() const {
    const Transform& t = transform();
    const glm::vec3 c = t.TransformPoint(glm::vec3(offset(), 0.0f));
    const glm::vec3 s = t.lossyScale();
    WorldShape2D shape;
    shape.center = {c.x, c.y};
    // Absolute values keep mirrored objects positive: radius 0.5 under scale (-3, 2) becomes 1.5.
    shape.radius = radius_ * std::max(std::abs(s.x), std::abs(s.y));
    return shape;
}

}  // namespace engine
