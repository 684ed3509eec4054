/*
 * Projects the four world corners to screen points and takes their bounding box, so a rotated mask
 * clips to its upright bounds; Intersect combines two such clips.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>
#include <array>

#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<Rect> RectMask2D::ScreenRect(const Camera* camera) const {
    const auto* rt = dynamic_cast<const RectTransform*>(&transform());
    if (!rt) return std::nullopt;
    std::array<glm::vec3, 4> corners;
    rt->GetWorldCorners(corners);
    glm::vec2 mn{1e30f}, mx{-1e30f};
    for (const auto& c : corners) {
        const glm::vec2 p = RectTransformUtility::WorldToScreenPoint(camera, c);
        mn = glm::min(mn, p);
        mx = glm::max(mx, p);
    }
    return Rect::MinMax(mn, mx);
}

Rect RectMask2D::Intersect(const Rect& a, const Rect& b) {
    const glm::vec2 mn = glm::max(a.min(), b.min());
    // Raising the upper corner to at least mn keeps the size from going negative where the clips
    // do not meet.
    const glm::vec2 mx = glm::max(mn, glm::min(a.max(), b.max()));
    return Rect::MinMax(mn, mx);
}

}  // namespace engine
