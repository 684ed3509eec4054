#pragma once
// The shapes every sprite is drawn from, tessellated once and cached: a mesh of triangles in the
// unit square (-0.5..0.5 on both axes, y up).
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class ShapeKind { Rect, RoundedRect, Circle, Hex, Ring, Triangle, Diamond };

bool FromString(std::string_view name, ShapeKind& out);

struct ShapeMesh {
    std::vector<glm::vec2> vertices;
    std::vector<uint32_t> indices;  // triangles
    // The outline, for outlines and masks (the outer edge of a ring).
    std::vector<glm::vec2> outline;
};

class ShapeCache {
public:
    // param: corner radius as a fraction of the shorter side (rounded rect, with aspect = w/h so
    // the corners stay round when stretched) or inner radius as a fraction of the outer (ring).
    static const ShapeMesh& Get(ShapeKind kind, float param = 0.0f, float aspect = 1.0f);
    // The same with round edges (circles, rings) cut into `segments` (0: the full kFullSegments).
    static const ShapeMesh& Get(ShapeKind kind, float param, float aspect, int segments);
    // The fewest segments that keep a round edge of this radius on the screen within a quarter
    // of a pixel of the true circle (a few fixed steps, so the cache stays small).
    static int SegmentsFor(float radiusPixels);
    static constexpr int kFullSegments = 48;
    static size_t cachedCount();
};

}  // namespace engine
