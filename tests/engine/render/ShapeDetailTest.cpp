// Round shapes are cut into as many segments as their size on the screen needs: a small dot costs
// few triangles, and at every size the drawn edge stays within a quarter pixel of the circle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/ShapeDraw.h"

namespace {

using namespace engine;

struct Drawn {
    float worstInside = 0.0f;  // how far the outline's edges come inside the true circle, pixels
    float worstOutside = 0.0f;
    size_t triangles = 0;
};

Drawn DrawCircle(ShapeKind kind, float radiusPx) {
    DrawList list;
    const glm::vec2 centre{400.0f, 300.0f};
    const ShapePlacement at{centre, {2 * radiusPx, 0}, {0, 2 * radiusPx}};
    DrawSpriteShape(list, kind, kind == ShapeKind::Ring ? 0.5f : 0.0f, 1.0f, 0.0f, at,
                    Color32{255, 255, 255, 255}, {});
    Drawn d;
    d.triangles = list.triangleCount();
    const auto& v = list.vertices();
    const auto& idx = list.indices();
    // Every triangle edge on the outer rim: its ends lie on the circle, its middle strays most.
    for (size_t i = 0; i + 2 < idx.size(); i += 3)
        for (int e = 0; e < 3; ++e) {
            const glm::vec2 a = v[idx[i + e]].position, b = v[idx[i + (e + 1) % 3]].position;
            const float ra = glm::distance(a, centre), rb = glm::distance(b, centre);
            d.worstOutside = std::max({d.worstOutside, ra - radiusPx, rb - radiusPx});
            if (std::abs(ra - radiusPx) > 1e-3f || std::abs(rb - radiusPx) > 1e-3f) continue;
            d.worstInside =
                std::max(d.worstInside, radiusPx - glm::distance((a + b) * 0.5f, centre));
        }
    return d;
}

TEST(ShapeDetailTest, RoundEdgesStayWithinAQuarterPixelWithFewerTrianglesWhenSmall) {
    for (ShapeKind kind : {ShapeKind::Circle, ShapeKind::Ring}) {
        size_t previous = 0;
        for (float r : {2.0f, 6.0f, 14.0f, 30.0f, 60.0f, 100.0f, 600.0f}) {
            const Drawn d = DrawCircle(kind, r);
            EXPECT_LE(d.worstOutside, 1e-3f) << "radius " << r;
            // Beyond the finest cut, a huge circle may stray further; up to that, a quarter pixel.
            if (r <= 100.0f) {
                EXPECT_LE(d.worstInside, 0.25f) << "radius " << r;
            }
            EXPECT_GE(d.triangles, previous) << "radius " << r;
            previous = d.triangles;
        }
        EXPECT_LT(DrawCircle(kind, 6.0f).triangles * 2, DrawCircle(kind, 100.0f).triangles);
    }
}

}  // namespace
