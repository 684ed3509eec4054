#pragma once
// The transform of a UI object: a rectangle placed by anchors (fractions of the parent rectangle),
// a pivot, an anchored position (pivot relative to the anchor reference point) and a size delta.
// Create UI objects with GameObject::CreateWith<RectTransform>(name, parent).
//
// The anchored position is kept as the truth across parent resizes; moving the object through the
// plain Transform interface (local position) updates it too, so both views always agree.
#include <array>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Rect.h"

namespace engine {

class Camera;

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;

    glm::vec2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(glm::vec2 v);
    glm::vec2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(glm::vec2 v);
    glm::vec2 pivot() const { return pivot_; }
    // Keeps the anchored position, so the rectangle moves around the new pivot.
    void SetPivot(glm::vec2 v);
    glm::vec2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(glm::vec2 v);
    glm::vec3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(glm::vec3 v);
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(glm::vec2 v);
    // Corners relative to the anchors (left-bottom and right-top).
    glm::vec2 offsetMin() const;
    void SetOffsetMin(glm::vec2 v);
    glm::vec2 offsetMax() const;
    void SetOffsetMax(glm::vec2 v);

    // The rectangle in local space, relative to the pivot.
    Rect rect() const;
    // Resizes along one axis so that rect() has that size, with the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Shorthand: anchors stretched over the whole parent, no offsets.
    void StretchToParent();

    // Bottom-left, top-left, top-right, bottom-right, in world space. On a screen-space canvas
    // world space is screen pixels with the origin at the bottom-left.
    void GetWorldCorners(std::array<glm::vec3, 4>& corners) const;
    std::array<glm::vec3, 4> worldCorners() const;
    void GetLocalCorners(std::array<glm::vec3, 4>& corners) const;

    // The size of the parent rectangle this one is anchored in (zero when the parent is not a UI
    // object).
    glm::vec2 parentSize() const;

    // Re-places this rectangle and its children after the parent rectangle changed.
    void RefreshFromParent();

protected:
    void OnTransformChanged() override;
    void OnTransformParentChanged() override;

private:
    glm::vec2 AnchorReference() const;
    void ApplyAnchoredPosition();
    void ChildrenRefresh();

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
    bool applying_ = false;
};

// Screen point helpers. A null camera means a screen-space canvas (world space = screen pixels).
class RectTransformUtility {
public:
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                   const Camera* camera, glm::vec2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                   const Camera* camera, glm::vec3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint,
                                             const Camera* camera = nullptr);
    static glm::vec2 WorldToScreenPoint(const Camera* camera, const glm::vec3& worldPoint);
};

}  // namespace engine
