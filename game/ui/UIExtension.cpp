/*
 * Measures one rectangle in another transform's local space and uses that box to turn a scroll
 * distance into a share of the scrollable room.
 */
#include "game/ui/UIExtension.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace game::UIExtension {

UIBounds TransformBoundsTo(const engine::RectTransform* source, const engine::Transform& target) {
    if (!source) return {};
    std::array<glm::vec3, 4> corners;
    source->GetWorldCorners(corners);
    // Seeded from a real corner, not zero, so the box doesn't stretch to the target's origin.
    glm::vec3 lo = target.InverseTransformPoint(corners[0]), hi = lo;
    for (const auto& c : corners) {
        const glm::vec3 p = target.InverseTransformPoint(c);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return UIBounds::MinMax(lo, hi);
}

float NormalizeScrollDistance(const engine::ScrollRect& scrollRect, int axis, float distance) {
    if (axis < 0 || axis > 2)
        throw std::out_of_range("NormalizeScrollDistance: no axis " + std::to_string(axis));
    const engine::RectTransform* view = scrollRect.viewport();
    if (!view) return 0.0f;
    const UIBounds content = TransformBoundsTo(scrollRect.content(), *view);
    const glm::vec3 viewSize{view->rect().size(), 0.0f};
    // Content 1000 long in a 400 view leaves 600, so a distance of 150 gives 0.25. Content smaller
    // than the view makes this negative and flips the sign of the answer.
    const float room = content.size[axis] - viewSize[axis];
    // Content the size of its viewport has nowhere to scroll; a share of nothing is 0, not a
    // division by zero.
    if (std::abs(room) < 1e-4f) return 0.0f;
    return distance / room;
}

}  // namespace game::UIExtension
