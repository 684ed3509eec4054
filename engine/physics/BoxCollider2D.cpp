/*
 * Places the rectangle in the world plane: the centre goes through the full transform, while the
 * local x and y directions are flattened to x/y and made unit length again.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/Transform.h"

namespace engine {

WorldShape2D BoxCollider2D::WorldShape() const {
    const Transform& t = transform();
    const glm::vec3 c = t.TransformPoint(glm::vec3(offset(), 0.0f));
    const glm::vec3 ax = t.TransformDirection(glm::vec3(1, 0, 0));
    const glm::vec3 ay = t.TransformDirection(glm::vec3(0, 1, 0));
    const glm::vec3 s = t.lossyScale();
    WorldShape2D shape;
    shape.isBox = true;
    shape.center = {c.x, c.y};
    const glm::vec2 x(ax.x, ax.y), y(ay.x, ay.y);
    // An axis pointing straight along z flattens to zero length, which cannot be normalised, so
    // the world axis stands in.
    shape.axisX = glm::length(x) > 0.0f ? glm::normalize(x) : glm::vec2(1, 0);
    shape.axisY = glm::length(y) > 0.0f ? glm::normalize(y) : glm::vec2(0, 1);
    // A mirrored scale must not give negative extents: size (2, 1) under scale (-3, 1) gives half
    // (3, 0.5).
    shape.half = glm::abs(size_ * glm::vec2(s.x, s.y)) * 0.5f;
    return shape;
}

}  // namespace engine
