/*
 * Models an upright prism: a polygon in the local x/z plane, extruded along y around the centre.
 * SetCorners puts the corners in counter-clockwise order, and both the ray test and the
 * nearest-point test rely on that order to tell inside from outside. They also need a convex
 * outline, since each edge is treated as bounding the whole shape.
 */
#include "engine/physics/PrismCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/constants.hpp>

namespace engine {
namespace {
float Cross(const glm::vec2& a, const glm::vec2& b) { return a.x * b.y - a.y * b.x; }
}  // namespace

void PrismCollider::SetCorners(std::vector<glm::vec2> corners) {
    float area = 0.0f;
    // The sum is twice the signed area, and only its sign matters. Corners (0,0), (0,1), (1,0)
    // give -1, so they run clockwise and are reversed.
    for (size_t i = 0; i < corners.size(); ++i)
        area += Cross(corners[i], corners[(i + 1) % corners.size()]);
    if (area < 0.0f) std::reverse(corners.begin(), corners.end());
    corners_ = std::move(corners);
}

// Angles are in degrees from +x towards +z: count 4 and firstAngle 0 put corners at 0, 90, 180 and
// 270. A count of 0 or less leaves no corners, and rays then miss.
void PrismCollider::SetRegularPolygon(int count, float radius, float firstAngle) {
    std::vector<glm::vec2> c;
    for (int i = 0; i < count; ++i) {
        const float a = glm::radians(firstAngle) +
                        glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(count);
        c.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    SetCorners(std::move(c));
}

bool PrismCollider::RaycastLocal(const glm::vec3& origin, const glm::vec3& direction, float& t,
                                 glm::vec3& normal) const {
    if (corners_.size() < 3) return false;
    // Clip the ray against every face's half-space; the last face it enters through is the hit.
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    glm::vec3 enterNormal{0.0f};
    auto clip = [&](const glm::vec3& n, float offset) {  // inside: dot(n, p) <= offset
        const float denom = glm::dot(n, direction);
        const float dist = offset - glm::dot(n, origin);
        // A ray parallel to the face never crosses it, so it survives only if it already runs on
        // the inner side.
        if (denom == 0.0f) return dist >= 0.0f;
        const float s = dist / denom;
        // Moving against the outward normal means entering. For a top face at 0.5, from y = 5
        // straight down, denom is -1 and dist -4.5, so the entry is at 4.5.
        if (denom < 0.0f) {
            if (s > enter) {
                enter = s;
                enterNormal = n;
            }
        } else if (s < exit) {
            exit = s;
        }
        return enter <= exit;
    };
    const float half = height_ * 0.5f;
    // The bottom face's normal points down, so its bound y >= low is written as -y <= -low.
    if (!clip({0, 1, 0}, center_.y + half) || !clip({0, -1, 0}, -(center_.y - half))) return false;
    for (size_t i = 0; i < corners_.size(); ++i) {
        const glm::vec2 a = corners_[i] + glm::vec2(center_.x, center_.z);
        const glm::vec2 b = corners_[(i + 1) % corners_.size()] + glm::vec2(center_.x, center_.z);
        const glm::vec2 e = b - a;
        // The edge from (1, 0) to (0, 1) has e = (-1, 1) and gives (1, 0, 1) before normalising,
        // pointing away from the centre.
        const glm::vec3 n =
            glm::normalize(glm::vec3(e.y, 0.0f, -e.x));  // outward for counter-clockwise
        if (!clip(n, n.x * a.x + n.z * a.y)) return false;
    }
    if (enter < 0.0f) return false;  // starts inside
    t = enter;
    normal = enterNormal;
    return true;
}

glm::vec3 PrismCollider::ClosestPointLocal(const glm::vec3& point) const {
    if (corners_.empty()) return center_;
    const float half = height_ * 0.5f;
    // Height and outline are independent in a prism, so y is clamped alone and the rest is a flat
    // problem.
    const float y = std::clamp(point.y, center_.y - half, center_.y + half);
    const glm::vec2 p(point.x - center_.x, point.z - center_.z);
    // One or two corners enclose no area; the nearest point then lies on the corner or segment.
    bool inside = corners_.size() >= 3;
    glm::vec2 best = corners_[0];
    float bestDist = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < corners_.size(); ++i) {
        const glm::vec2 a = corners_[i], b = corners_[(i + 1) % corners_.size()];
        const glm::vec2 e = b - a;
        // With counter-clockwise corners an inner point is on the left of each edge, so one
        // negative cross product puts it outside.
        if (Cross(e, p - a) < 0.0f) inside = false;
        const float len2 = glm::dot(e, e);
        // The projection is held to the edge: from (0, 0) to (2, 0), point (3, 1) gives 1.5, cut
        // to 1, the end corner. A zero-length edge, as with a single corner, uses its start and
        // avoids dividing by zero.
        const float s = len2 > 0.0f ? std::clamp(glm::dot(p - a, e) / len2, 0.0f, 1.0f) : 0.0f;
        const glm::vec2 q = a + e * s;
        const float d = glm::dot(p - q, p - q);
        if (d < bestDist) {
            bestDist = d;
            best = q;
        }
    }
    const glm::vec2 xz = inside ? p : best;
    return {xz.x + center_.x, y, xz.y + center_.z};
}

}  // namespace engine
