#pragma once
// What a graphic needs to draw itself: the frame's draw list, the alpha of the canvas groups above
// it, and how its canvas maps world points to the screen.
#include <glm/glm.hpp>

#include <span>

#include "engine/render/DrawList.h"
#include "engine/ui/MaskHole.h"

namespace engine {

class Camera;

struct UiDrawContext {
    DrawList& list;
    float alpha = 1.0f;
    const Camera* camera = nullptr;  // null: a screen-space canvas (world = screen pixels)
    // The holes cut so far in this canvas; graphics drawn outside the masks leave them undrawn.
    std::span<const MaskHole> holes{};

    glm::vec2 Project(const glm::vec3& world) const;
    // Screen pixels per local unit along a transform's x axis (text sizes, outline widths).
    float Scale(const class Transform& t) const;
};

}  // namespace engine
