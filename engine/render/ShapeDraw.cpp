#include "engine/render/ShapeDraw.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {

void DrawSpriteShape(DrawList& list, ShapeKind kind, float param, float aspect,
                     float rotationDegrees, const ShapePlacement& at, Color32 color,
                     std::span<const ClipRegion> clips) {
    const ShapeMesh& mesh = ShapeCache::Get(kind, param, aspect);
    if (rotationDegrees == 0.0f) {
        list.AddShape(mesh, at, color, clips);
        return;
    }
    // The shape turns inside its box; clips stay in the box's frame.
    const float a = glm::radians(rotationDegrees);
    const float c = std::cos(a), s = std::sin(a);
    ShapeMesh turned = mesh;
    for (auto& v : turned.vertices) v = {v.x * c - v.y * s, v.x * s + v.y * c};
    list.AddShape(turned, at, color, clips);
}

}  // namespace engine
