#include "engine/ui/MaskHole.h"

#include <cmath>

namespace engine {
namespace {

float SignedArea(const std::array<glm::vec2, 4>& c) {
    float a = 0.0f;
    for (size_t i = 0; i < 4; ++i) {
        const glm::vec2 p = c[i], q = c[(i + 1) % 4];
        a += p.x * q.y - q.x * p.y;
    }
    return a * 0.5f;
}

// The four edges' inward half-planes in screen space, whatever the corners' turning direction.
std::array<ClipRegion::Plane, 4> Inward(const MaskHole& h) {
    const float turn = SignedArea(h.corners) > 0.0f ? 1.0f : -1.0f;
    std::array<ClipRegion::Plane, 4> planes;
    for (size_t i = 0; i < 4; ++i) {
        const glm::vec2 a = h.corners[i], b = h.corners[(i + 1) % 4];
        const glm::vec2 e = b - a;
        const glm::vec2 n = glm::vec2(-e.y, e.x) * turn;  // left of the edge for a left turn
        planes[i] = {n, -glm::dot(n, a)};
    }
    return planes;
}

// A screen-space half-plane expressed in the unit space of `at`.
ClipRegion::Plane ToUnit(const ClipRegion::Plane& p, const ShapePlacement& at) {
    return {{glm::dot(p.n, at.axisX), glm::dot(p.n, at.axisY)}, glm::dot(p.n, at.origin) + p.d};
}

}  // namespace

bool MaskHole::HasArea() const { return std::abs(SignedArea(corners)) > 1e-3f; }

bool MaskHole::Contains(glm::vec2 q) const {
    if (!HasArea()) return false;
    for (const auto& pl : Inward(*this))
        if (glm::dot(pl.n, q) + pl.d < 0.0f) return false;
    return true;
}

bool InsideAnyHole(std::span<const MaskHole> holes, glm::vec2 q) {
    for (const MaskHole& h : holes)
        if (h.Contains(q)) return true;
    return false;
}

std::vector<ClipRegion> OutsideHoles(std::span<const MaskHole> holes, const ShapePlacement& at,
                                     std::span<const ClipRegion> within) {
    // Outside a convex quad = outside edge 0, or inside edge 0 and outside edge 1, ...: four
    // disjoint convex pieces. Outside several holes is every combination of one piece per hole.
    std::vector<ClipRegion> regions;
    if (within.empty()) regions.push_back({});
    else regions.assign(within.begin(), within.end());
    for (const MaskHole& h : holes) {
        if (!h.HasArea()) continue;
        const auto inward = Inward(h);
        std::vector<ClipRegion> next;
        for (const ClipRegion& r : regions)
            for (size_t i = 0; i < 4; ++i) {
                ClipRegion piece = r;
                for (size_t k = 0; k < i; ++k) piece.planes.push_back(ToUnit(inward[k], at));
                piece.planes.push_back(ToUnit({-inward[i].n, -inward[i].d}, at));
                next.push_back(std::move(piece));
            }
        regions = std::move(next);
    }
    return regions;
}

}  // namespace engine
