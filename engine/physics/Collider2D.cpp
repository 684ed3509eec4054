/*
 * Decides whether flat world shapes touch, choosing the test by the pair of kinds: distance for
 * two circles, separating axes for two boxes, and a clamp in the box's axes for a mixed pair.
 * Touching edges count as overlap in all of them. Enabled colliders are listed in ContactSystem2D,
 * which feeds both contact detection and the 2D queries.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/ContactSystem2D.h"

namespace engine {
namespace {

// The interval a shape covers along a unit axis.
void Project(const WorldShape2D& s, const glm::vec2& axis, float& lo, float& hi) {
    const float c = glm::dot(s.center, axis);
    // A box reaches furthest by the sum of its half extents projected on the axis: half (2, 1)
    // seen along its diagonal direction at 45 degrees gives about 1.41 + 0.71 = 2.12.
    const float r = s.isBox ? s.half.x * std::abs(glm::dot(s.axisX, axis)) +
                                  s.half.y * std::abs(glm::dot(s.axisY, axis))
                            : s.radius;
    lo = c - r;
    hi = c + r;
}

bool SeparatedAlong(const WorldShape2D& a, const WorldShape2D& b, const glm::vec2& axis) {
    float alo, ahi, blo, bhi;
    Project(a, axis, alo, ahi);
    Project(b, axis, blo, bhi);
    // One gap on one axis proves the shapes apart; no gap proves nothing until the other axes are
    // tried.
    return ahi < blo || bhi < alo;
}

}  // namespace

bool WorldShape2D::Overlaps(const WorldShape2D& o) const {
    if (!isBox && !o.isBox) return glm::distance(center, o.center) <= radius + o.radius;
    if (isBox && o.isBox) {
        // Separating axes of two boxes: their four edge directions.
        return !SeparatedAlong(*this, o, axisX) && !SeparatedAlong(*this, o, axisY) &&
               !SeparatedAlong(*this, o, o.axisX) && !SeparatedAlong(*this, o, o.axisY);
    }
    const WorldShape2D& box = isBox ? *this : o;
    const WorldShape2D& circle = isBox ? o : *this;
    // In the box's own axes, so that a centre inside the box is at distance exactly 0.
    const glm::vec2 d = circle.center - box.center;
    const glm::vec2 local(glm::dot(d, box.axisX), glm::dot(d, box.axisY));
    // What remains after clamping is the offset from the nearest box point. With half (2, 1) and
    // local (3, 0.5) it is (1, 0), so a radius of 1 or more overlaps.
    const glm::vec2 outside = local - glm::clamp(local, -box.half, box.half);
    return glm::dot(outside, outside) <= circle.radius * circle.radius;
}

uint32_t Collider2D::layerBit() const {
    return 1u << (static_cast<unsigned>(gameObject().layer()) & 31u);
}

bool Collider2D::OverlapPoint(const glm::vec2& point) const {
    // A default shape is a circle of radius 0, so a point uses the same tests as any circle.
    WorldShape2D dot;
    dot.center = point;
    return WorldShape().Overlaps(dot);
}

void Collider2D::OnEnable() { Application::Current().GetExtension<ContactSystem2D>().Add(this); }

void Collider2D::OnDisable() {
    // Colliders can be disabled when no application or contact system is left, and then there is
    // no list to leave.
    if (auto* s = Application::HasCurrent()
                      ? Application::Current().FindExtension<ContactSystem2D>()
                      : nullptr)
        s->Remove(this);
}

}  // namespace engine
