/*
 * Ties a graphic to its hierarchy and to the screen: finds its rectangle and canvas, tests points
 * against that rectangle and measures projected lengths.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDraw.h"

namespace engine {

glm::vec2 UiDrawContext::Project(const glm::vec3& world) const {
    return camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(world);
}

// Gives the on-screen length of one local x unit, so parent scales and the camera count; the y
// scale does not enter.
float UiDrawContext::Scale(const Transform& t) const {
    const glm::vec2 a = Project(t.TransformPoint({0, 0, 0}));
    const glm::vec2 b = Project(t.TransformPoint({1, 0, 0}));
    return glm::length(b - a);
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

bool Graphic::Raycast(glm::vec2 screenPoint, const Camera* camera) const {
    const RectTransform* rt = rectTransform();
    return rt && RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, camera);
}

}  // namespace engine
