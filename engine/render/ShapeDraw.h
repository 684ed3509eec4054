#pragma once
// Draws a sprite's shape (with the sprite's own turn) into a draw list; shared by world sprites and
// UI images.
#include <span>

#include "engine/render/DrawList.h"

namespace engine {

void DrawSpriteShape(DrawList& list, ShapeKind kind, float param, float aspect,
                     float rotationDegrees, const ShapePlacement& at, Color32 color,
                     std::span<const ClipRegion> clips);

// The same with the picture scrolled by a texture offset (in sizes of the box, wrapping around as
// a repeating texture does): the shape moves back by the offset and shows again from the other
// side, each copy cut to the box.
void DrawSpriteShape(DrawList& list, ShapeKind kind, float param, float aspect,
                     float rotationDegrees, const ShapePlacement& at, Color32 color,
                     std::span<const ClipRegion> clips, glm::vec2 textureOffset);

}  // namespace engine
