#pragma once
// The holes that mask-writing graphics cut into the graphics drawn after them in their canvas
// (MaskMode in Graphic.h): a hole is the screen quad of its graphic's rectangle. A graphic drawn
// outside the masks leaves every hole undrawn and lets taps inside a hole through to what is
// under it. Pure geometry, so every backend draws the same picture.
#include <array>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/DrawList.h"

namespace engine {

struct MaskHole {
    std::array<glm::vec2, 4> corners;  // screen pixels, around the quad

    // False for a hole of no area (a zero size cuts nothing).
    bool HasArea() const;
    bool Contains(glm::vec2 screenPoint) const;
};

bool InsideAnyHole(std::span<const MaskHole> holes, glm::vec2 screenPoint);

// The parts of a shape placed by `at` that lie outside every hole, as convex regions in the
// shape's unit space that do not overlap (so a translucent dim is not drawn twice anywhere).
// Each region is also cut by `within` when given (an image's fill).
std::vector<ClipRegion> OutsideHoles(std::span<const MaskHole> holes, const ShapePlacement& at,
                                     std::span<const ClipRegion> within = {});

}  // namespace engine
