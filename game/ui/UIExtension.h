#pragma once
// Geometry helpers for UI rectangles and scroll views; nothing in the game calls them yet.
#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

// An axis-aligned box.
struct UIBounds {
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};

    glm::vec3 min() const { return center - size * 0.5f; }
    glm::vec3 max() const { return center + size * 0.5f; }
    static UIBounds MinMax(const glm::vec3& lo, const glm::vec3& hi) {
        return {(lo + hi) * 0.5f, hi - lo};
    }
};

namespace UIExtension {

// The box, in `target`'s local space, around the four world corners of `source` (an empty box
// for no source).
UIBounds TransformBoundsTo(const engine::RectTransform* source, const engine::Transform& target);

// `distance` as a share of how far the content can scroll along `axis` (0 x, 1 y, 2 z): the
// content's size in the viewport's space less the viewport's. Content that cannot scroll there
// (the size of its viewport) answers 0. Another axis is refused with std::out_of_range.
float NormalizeScrollDistance(const engine::ScrollRect& scrollRect, int axis, float distance);

}  // namespace UIExtension
}  // namespace game
