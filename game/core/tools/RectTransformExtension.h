#pragma once
#include "engine/ui/RectTransform.h"

namespace game {

class RectTransformExtension {
public:
    // True when every world corner of a, as a screen point, lies inside b (no camera).
    static bool IsInsideRect(const engine::RectTransform& a, const engine::RectTransform& b) {
        std::array<glm::vec3, 4> corners{};
        a.GetWorldCorners(corners);
        for (const glm::vec3& c : corners)
            if (!engine::RectTransformUtility::RectangleContainsScreenPoint(b, glm::vec2(c.x, c.y),
                                                                            nullptr))
                return false;
        return true;
    }
};

}  // namespace game
