#pragma once
// Draws a sprite's shape (with the sprite's own turn) into a draw list; shared by world sprites and
// UI images.
#include <span>

#include "engine/render/DrawList.h"

namespace engine {

void DrawSpriteShape(DrawList& list, ShapeKind kind, float param, float aspect,
                     float rotationDegrees, const ShapePlacement& at, Color32 color,
                     std::span<const ClipRegion> clips);

}  // namespace engine
