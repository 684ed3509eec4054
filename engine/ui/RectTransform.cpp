/*
 * Places a rectangle by computing its local position from the parent's rectangle, the anchors and
 * the pivot, and derives its size on request. Sizes are not cached: rect() asks the parent for its
 * own rect(), up to the first ancestor that is not a UI object. Setters store their field and then
 * re-place what depends on it, down through the UI children. The utility functions at the end map
 * screen points into a rectangle by meeting its plane with a ray.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
const RectTransform* ParentRect(const Transform& t) {
    return dynamic_cast<const RectTransform*>(t.parent());
}
}  // namespace

glm::vec2 RectTransform::parentSize() const {
    const RectTransform* p = ParentRect(*this);
    return p ? p->rect().size() : glm::vec2(0.0f);
}

Rect RectTransform::rect() const {
    // The anchors' span of the parent plus the size delta: a 400 wide parent with anchors 0 to 1
    // and a delta of -20 gives 380.
    const glm::vec2 size = parentSize() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::AnchorReference() const {
    const RectTransform* p = ParentRect(*this);
    if (!p) return {0.0f, 0.0f};
    const Rect pr = p->rect();
    // The pivot picks the point between the two anchors: with anchors 0.25 and 0.75 and pivot 0,
    // the anchor is 0.25, which in a 400 wide parent with a centred pivot lies at -200 + 100 =
    // -100.
    const glm::vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return pr.min() + pr.size() * anchor;
}

void RectTransform::ApplyAnchoredPosition() {
    const glm::vec2 ref = AnchorReference();
    // While this flag is set OnTransformChanged returns at once, so the write below does not feed
    // back into the anchored position that produced it.
    applying_ = true;
    SetLocalPosition({ref + anchoredPosition_, localPosition().z});
    applying_ = false;
    ChildrenRefresh();
}

void RectTransform::ChildrenRefresh() {
    // The walk goes deeper through each UI child's own refresh. A child with a plain Transform is
    // skipped with its subtree, as rectangles directly below it take no size from this one.
    for (size_t i = 0; i < childCount(); ++i)
        if (auto* c = dynamic_cast<RectTransform*>(GetChild(i))) c->RefreshFromParent();
}

void RectTransform::RefreshFromParent() { ApplyAnchoredPosition(); }

void RectTransform::OnTransformChanged() {
    if (applying_) return;
    // Moved through the plain transform (a tween of the local position): the anchored position
    // follows.
    anchoredPosition_ = glm::vec2(localPosition()) - AnchorReference();
}

// The handler leaves the local position as it is and recomputes the anchored one against the new
// parent's reference point, the reverse of RefreshFromParent.
void RectTransform::OnTransformParentChanged() { OnTransformChanged(); }

void RectTransform::SetAnchorMin(glm::vec2 v) {
    anchorMin_ = v;
    ApplyAnchoredPosition();
}
void RectTransform::SetAnchorMax(glm::vec2 v) {
    anchorMax_ = v;
    ApplyAnchoredPosition();
}
void RectTransform::SetPivot(glm::vec2 v) {
    pivot_ = v;
    ApplyAnchoredPosition();
}
void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    anchoredPosition_ = v;
    ApplyAnchoredPosition();
}
glm::vec3 RectTransform::anchoredPosition3D() const {
    return {anchoredPosition_, localPosition().z};
}
void RectTransform::SetAnchoredPosition3D(glm::vec3 v) {
    anchoredPosition_ = glm::vec2(v);
    const glm::vec2 ref = AnchorReference();
    applying_ = true;
    SetLocalPosition({ref + anchoredPosition_, v.z});
    applying_ = false;
    ChildrenRefresh();
}
void RectTransform::SetSizeDelta(glm::vec2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    // Our own position does not move (the pivot stays), the children's anchors do.
    ChildrenRefresh();
}

glm::vec2 RectTransform::offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
glm::vec2 RectTransform::offsetMax() const {
    return anchoredPosition_ + sizeDelta_ * (glm::vec2(1.0f) - pivot_);
}

void RectTransform::SetOffsetMin(glm::vec2 v) {
    const glm::vec2 offset = v - offsetMin();
    // Moves the lower-left corner and keeps the upper-right: with pivot 0.5, delta 100 and
    // position 0, going from -50 to -70 makes the delta 120 and the position -10, so offsetMax
    // stays 50.
    sizeDelta_ -= offset;
    anchoredPosition_ += offset * (glm::vec2(1.0f) - pivot_);
    ApplyAnchoredPosition();
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
    const glm::vec2 offset = v - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += offset * pivot_;
    ApplyAnchoredPosition();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    glm::vec2 sd = sizeDelta_;
    // Solves rect() for the delta: a size of 300 in a 400 wide parent with anchors 0 to 1 needs
    // -100.
    sd[i] = size - parentSize()[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(sd);
}

void RectTransform::StretchToParent() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    anchoredPosition_ = {0, 0};
    ApplyAnchoredPosition();
}

void RectTransform::GetLocalCorners(std::array<glm::vec3, 4>& c) const {
    const Rect r = rect();
    c = {glm::vec3(r.x, r.y, 0), glm::vec3(r.x, r.yMax(), 0), glm::vec3(r.xMax(), r.yMax(), 0),
         glm::vec3(r.xMax(), r.y, 0)};
}

void RectTransform::GetWorldCorners(std::array<glm::vec3, 4>& c) const {
    GetLocalCorners(c);
    const glm::mat4 m = localToWorldMatrix();
    for (auto& p : c) p = glm::vec3(m * glm::vec4(p, 1.0f));
}

std::array<glm::vec3, 4> RectTransform::worldCorners() const {
    std::array<glm::vec3, 4> c;
    GetWorldCorners(c);
    return c;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              glm::vec2 screenPoint,
                                                              const Camera* camera,
                                                              glm::vec3& worldPoint) {
    // A ray through the screen point meets the rectangle's plane.
    Ray ray;
    if (camera) ray = camera->ScreenPointToRay({screenPoint, 0.0f});
    else ray = Ray{{screenPoint, 0.0f}, {0, 0, 1}};
    const glm::vec3 normal = rect.rotation() * glm::vec3(0, 0, 1);
    const float denom = glm::dot(normal, ray.direction);
    // A ray parallel to the plane has no single meeting point; worldPoint is left untouched.
    if (std::abs(denom) < 1e-6f) return false;
    // The sign of t is not checked, so with no camera a rectangle at negative z is met too.
    const float t = glm::dot(rect.position() - ray.origin, normal) / denom;
    worldPoint = ray.GetPoint(t);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              glm::vec2 screenPoint,
                                                              const Camera* camera,
                                                              glm::vec2& localPoint) {
    glm::vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    localPoint = glm::vec2(rect.InverseTransformPoint(world));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect,
                                                        glm::vec2 screenPoint,
                                                        const Camera* camera) {
    // A rectangle squashed to nothing (a pop-in from scale 0) covers no point of the screen.
    const glm::vec3 s = rect.lossyScale();
    if (std::abs(s.x) < 1e-6f || std::abs(s.y) < 1e-6f) return false;
    glm::vec2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    const Rect r = rect.rect();
    // Edges inclusive on both sides, so a point on the border counts as inside.
    return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

glm::vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const glm::vec3& world) {
    return camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(world);
}

}  // namespace engine
