// The grid answers exactly what a scan of the points in order answers: the least distance, the
// earliest of equal ones, only accepted points, only below the limit; over random layouts with
// many ties, queries inside and outside the points' spread, and points that move between builds.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "game/battle/NearestGrid.h"

using game::NearestGrid;

namespace {

int Scan(const std::vector<glm::vec3>& points, const std::vector<bool>& alive,
         const glm::vec3& from, float limit, float& distance) {
    int best = NearestGrid::kNone;
    distance = limit;
    for (size_t i = 0; i < points.size(); ++i) {
        if (!alive[i]) continue;
        const float d = glm::distance(from, points[i]);
        if (d < distance) {
            distance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

struct Layout {
    const char* name;
    int points;
    float spread;     // points in [-spread, spread] on x and z
    float lattice;    // > 0: snapped to this step, so many distances tie exactly
    float cellSize;   // the grid's cell
    float limit;      // the scan's starting best
    float deadShare;  // share of points refused
};

TEST(NearestGridTest, AnswersAsTheScanOverRandomLayouts) {
    const Layout layouts[] = {
        {"crowded lattice", 160, 6.0f, 0.5f, 2.0f, 1e7f, 0.2f},
        {"coarse lattice, small cells", 80, 10.0f, 1.0f, 0.5f, 1e7f, 0.5f},
        {"scattered", 150, 15.0f, 0.0f, 2.0f, 1e7f, 0.1f},
        {"one cell", 40, 3.0f, 0.5f, 100.0f, 1e7f, 0.3f},
        {"tight limit", 100, 8.0f, 0.5f, 1.0f, 2.5f, 0.2f},
        {"wide spread, capped cells", 120, 5000.0f, 0.0f, 0.25f, 1e7f, 0.2f},
        {"all refused", 30, 4.0f, 0.5f, 2.0f, 1e7f, 1.0f},
        {"single point", 1, 0.0f, 0.0f, 2.0f, 1e7f, 0.0f},
    };
    std::mt19937 rng(20);
    NearestGrid grid;
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.name);
        std::uniform_real_distribution<float> coord(-l.spread, l.spread);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        auto place = [&] {
            glm::vec3 p(coord(rng), unit(rng) < 0.3f ? 0.5f : 0.0f, coord(rng));
            if (l.lattice > 0.0f) {
                p.x = std::round(p.x / l.lattice) * l.lattice;
                p.z = std::round(p.z / l.lattice) * l.lattice;
            }
            return p;
        };
        std::vector<glm::vec3> points(static_cast<size_t>(l.points));
        std::vector<bool> alive(points.size());
        for (auto& p : points) p = place();
        // Each round moves a third of the points (across cells, mostly) and rebuilds.
        for (int round = 0; round < 4; ++round) {
            for (size_t i = 0; i < points.size(); ++i) {
                if (round > 0 && unit(rng) < 0.33f) points[i] = place();
                alive[i] = unit(rng) >= l.deadShare;
            }
            grid.Clear();
            for (size_t i = 0; i < points.size(); ++i) grid.Add(static_cast<int>(i), points[i]);
            grid.Build(l.cellSize);
            for (int q = 0; q < 200; ++q) {
                // Queries on the points themselves, on the lattice, and beyond the spread.
                glm::vec3 from = q % 3 == 0 ? points[static_cast<size_t>(q) % points.size()]
                                            : place() * (q % 3 == 1 ? 1.0f : 2.5f);
                from.y = q % 4 == 0 ? 1.0f : 0.0f;
                float want = 0.0f, got = 0.0f;
                const int expected = Scan(points, alive, from, l.limit, want);
                const int found = grid.Nearest(
                    from, l.limit, [&](int id) { return alive[static_cast<size_t>(id)]; }, got);
                ASSERT_EQ(found, expected) << "round " << round << " query " << q;
                EXPECT_EQ(got, want);
            }
        }
    }
}

TEST(NearestGridTest, PointsOffThePlaneAndQueriesFromNowhere) {
    const float nan = std::nanf("");
    const std::vector<glm::vec3> points{
        {1, 0, 1}, {nan, 0, 0}, {INFINITY, 0, 2}, {1, 0, 1}, {-2, 0, 0}};
    const std::vector<bool> alive(points.size(), true);
    NearestGrid grid;
    for (size_t i = 0; i < points.size(); ++i) grid.Add(static_cast<int>(i), points[i]);
    grid.Build(2.0f);
    auto all = [](int) { return true; };
    for (const glm::vec3& from : {glm::vec3(0, 0, 0), glm::vec3(1, 0, 1), glm::vec3(nan, 0, 0),
                                  glm::vec3(-INFINITY, 0, 0), glm::vec3(50, 0, 50)}) {
        float want = 0.0f, got = 0.0f;
        const int expected = Scan(points, alive, from, 1e7f, want);
        EXPECT_EQ(grid.Nearest(from, 1e7f, all, got), expected);
    }
    grid.Clear();
    grid.Build(2.0f);
    float d = 0.0f;
    EXPECT_EQ(grid.Nearest(glm::vec3(0), 1e7f, all, d), NearestGrid::kNone);
}

}  // namespace
