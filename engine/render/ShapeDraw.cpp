#include "engine/render/ShapeDraw.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

namespace engine {

void DrawSpriteShape(DrawList& list, ShapeKind kind, float param, float aspect,
                     float rotationDegrees, const ShapePlacement& at, Color32 color,
                     std::span<const ClipRegion> clips) {
    // Round edges get as many segments as their size on the screen needs.
    const float radius = 0.5f * std::max(glm::length(at.axisX), glm::length(at.axisY));
    const ShapeMesh& mesh = ShapeCache::Get(kind, param, aspect, ShapeCache::SegmentsFor(radius));
    if (rotationDegrees == 0.0f) {
        list.AddShape(mesh, at, color, clips);
        return;
    }
    // The shape turns inside its box; clips stay in the box's frame.
    const float a = glm::radians(rotationDegrees);
    const float c = std::cos(a), s = std::sin(a);
    // Turned into a kept buffer: a turned sprite costs no allocation once the buffer has grown.
    thread_local std::vector<glm::vec2> turned;
    turned.clear();
    for (const glm::vec2& v : mesh.vertices)
        turned.push_back({v.x * c - v.y * s, v.x * s + v.y * c});
    list.AddShape(turned, mesh.indices, at, color, clips);
}

void DrawSpriteShape(DrawList& list, ShapeKind kind, float param, float aspect,
                     float rotationDegrees, const ShapePlacement& at, Color32 color,
                     std::span<const ClipRegion> clips, glm::vec2 textureOffset) {
    const glm::vec2 f = textureOffset - glm::floor(textureOffset);
    if (!(f.x > 0.0f) && !(f.y > 0.0f)) {
        DrawSpriteShape(list, kind, param, aspect, rotationDegrees, at, color, clips);
        return;
    }
    std::vector<ClipRegion> regions;
    for (float sx : {-f.x, 1.0f - f.x}) {
        if (sx == 1.0f) continue;  // no horizontal scroll: one column of copies
        for (float sy : {-f.y, 1.0f - f.y}) {
            if (sy == 1.0f) continue;
            const glm::vec2 s{sx, sy};
            // A point p' of the copy is the point p' + s of the box, so each plane moves by s.
            // The box edges are widened by a hair: a fan whose centre lies exactly on two cut lines
            // leaves slivers that the software rasteriser mishandles, losing the whole quarter.
            const float e = 1e-3f;
            const ClipRegion::Plane box[4] = {{{1.0f, 0.0f}, 0.5f + s.x + e},
                                              {{-1.0f, 0.0f}, 0.5f - s.x + e},
                                              {{0.0f, 1.0f}, 0.5f + s.y + e},
                                              {{0.0f, -1.0f}, 0.5f - s.y + e}};
            regions.clear();
            if (clips.empty()) regions.push_back({{box, box + 4}});
            for (const ClipRegion& c : clips) {
                ClipRegion r{{box, box + 4}};
                for (const auto& p : c.planes) r.planes.push_back({p.n, p.d + glm::dot(p.n, s)});
                regions.push_back(std::move(r));
            }
            const ShapePlacement copy{at.Apply(s), at.axisX, at.axisY};
            DrawSpriteShape(list, kind, param, aspect, rotationDegrees, copy, color, regions);
        }
    }
}

}  // namespace engine
