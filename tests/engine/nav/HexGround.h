#pragma once
// Walkable ground for navigation tests: flat-topped hexagons on the x/z plane, addressed by axial
// coordinates (q, r), with the cells of a set left out as holes.
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace hexpulse::test {

using Axial = std::pair<int, int>;

inline glm::vec3 HexCentre(Axial a, float radius) {
    return {
        1.5f * radius * static_cast<float>(a.first), 0.0f,
        1.7320508f * radius * (static_cast<float>(a.second) + 0.5f * static_cast<float>(a.first))};
}

inline std::vector<glm::vec3> HexCorners(Axial a, float radius) {
    std::vector<glm::vec3> out;
    const glm::vec3 c = HexCentre(a, radius);
    for (int i = 0; i < 6; ++i) {
        const float angle = 3.14159265f / 3.0f * static_cast<float>(i);
        out.push_back(c + glm::vec3(radius * std::cos(angle), 0.0f, radius * std::sin(angle)));
    }
    return out;
}

// Every cell within `rings` steps of the centre, holes left out.
inline std::vector<std::vector<glm::vec3>> HexBoard(int rings, float radius,
                                                    const std::set<Axial>& holes = {}) {
    std::vector<std::vector<glm::vec3>> polys;
    for (int q = -rings; q <= rings; ++q)
        for (int r = std::max(-rings, -q - rings); r <= std::min(rings, -q + rings); ++r)
            if (!holes.count({q, r})) polys.push_back(HexCorners({q, r}, radius));
    return polys;
}

// The six neighbours of the centre.
inline std::set<Axial> FirstRing() { return {{1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}, {0, 1}}; }

}  // namespace hexpulse::test
