#pragma once
// A bucket grid over the ground plane (x and z) of points taken at one moment, answering "the
// nearest point" exactly as a scan of the points in the order they were added would: the least
// 3D distance below a limit, and of equal distances the earliest point. Rings of cells are
// searched outwards from the query's cell until no cell left can hold a point as near as the
// best one found. The caller rebuilds it whenever a point may have moved.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace game {

class NearestGrid {
public:
    static constexpr int kNone = -1;
    // Room for a big battle's side from the first build, so the lists do not grow as the armies
    // do.
    static constexpr size_t kPointsRoom = 256;

    // Forgets every point; the lists are kept for the next build.
    void Clear();
    // Point `id` (0, 1, 2... in the order of the scan it stands for) at `position`. A point off
    // the finite plane can never be the nearest and is left out.
    void Add(int id, const glm::vec3& position);
    // Buckets the points added since Clear.
    void Build(float cellSize);

    // The id of the nearest point with distance < `limit` that `accept(id)` lets through, or
    // kNone; its distance into `distance`.
    template <typename Accept>
    int Nearest(const glm::vec3& from, float limit, Accept&& accept, float& distance) const;

#ifndef NDEBUG
    // Debug builds only: whether every point stands where it was added, `at(id)` giving where it
    // is now (std::nullopt for one that no longer counts).
    template <typename At>
    bool Unmoved(At&& at) const {
        for (const Point& p : added_) {
            const std::optional<glm::vec3> now = at(p.id);
            if (now && *now != p.position) return false;
        }
        return true;
    }
#endif

private:
    struct Point {
        int id;
        glm::vec3 position;
    };
    int CellX(float x) const;
    int CellZ(float z) const;

    std::vector<Point> added_;   // in id order
    std::vector<Point> sorted_;  // by cell, then id
    std::vector<uint32_t> cellStart_;
    float minX_ = 0.0f, minZ_ = 0.0f, cell_ = 1.0f;
    int width_ = 0, depth_ = 0;
};

template <typename Accept>
int NearestGrid::Nearest(const glm::vec3& from, float limit, Accept&& accept,
                         float& distance) const {
    int best = kNone;
    float bestDistance = limit;
    // The scan keeps the first of equal distances, so an equal one wins only by an earlier id.
    auto consider = [&](const Point& p) {
        const float d = glm::distance(from, p.position);
        if ((d < bestDistance || (d == bestDistance && best != kNone && p.id < best)) &&
            accept(p.id)) {
            best = p.id;
            bestDistance = d;
        }
    };
    distance = bestDistance;
    if (sorted_.empty()) return kNone;
    if (!std::isfinite(from.x) || !std::isfinite(from.z)) {
        // No ring is nearer than another: every point is a candidate.
        for (const Point& p : added_) consider(p);
        distance = bestDistance;
        return best;
    }
    const int cx = CellX(from.x);
    const int cz = CellZ(from.z);
    const int rings = std::max(std::max(cx, width_ - 1 - cx), std::max(cz, depth_ - 1 - cz));
    for (int r = 0; r <= rings; ++r) {
        const int x0 = cx - r, x1 = cx + r, z0 = cz - r, z1 = cz + r;
        for (int z = std::max(z0, 0); z <= std::min(z1, depth_ - 1); ++z) {
            const bool edgeRow = z == z0 || z == z1;
            for (int x = std::max(x0, 0); x <= std::min(x1, width_ - 1); ++x) {
                if (!edgeRow && x != x0 && x != x1) {
                    x = x1 - 1;  // the inside of the ring was searched before
                    continue;
                }
                const size_t cellIndex =
                    static_cast<size_t>(z) * static_cast<size_t>(width_) + static_cast<size_t>(x);
                for (uint32_t i = cellStart_[cellIndex]; i < cellStart_[cellIndex + 1]; ++i)
                    consider(sorted_[i]);
            }
        }
        if (best == kNone) continue;
        // The ground distance from the query to the nearest cell not yet searched; a point
        // there is at least that far. The margin covers the rounding of a point into its cell.
        float outside = INFINITY;
        if (x0 > 0) outside = std::min(outside, from.x - (minX_ + static_cast<float>(x0) * cell_));
        if (x1 < width_ - 1)
            outside = std::min(outside, minX_ + static_cast<float>(x1 + 1) * cell_ - from.x);
        if (z0 > 0) outside = std::min(outside, from.z - (minZ_ + static_cast<float>(z0) * cell_));
        if (z1 < depth_ - 1)
            outside = std::min(outside, minZ_ + static_cast<float>(z1 + 1) * cell_ - from.z);
        if (outside > bestDistance * 1.0001f + cell_ * 0.001f) break;
    }
    distance = bestDistance;
    return best;
}

}  // namespace game
