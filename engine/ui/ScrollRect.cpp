/*
 * Scrolls by moving the content's anchored position; no scroll offset is stored, and the
 * normalized position is measured afresh from the content's and viewport's rectangles. The drag
 * and wheel handlers share one sequence: note the position, MoveContent, Clamp, and raise
 * onValueChanged only when the position differs. SetNormalizedPosition limits its input instead
 * and raises the event the same way. OnDrag measures from the pointer position that OnBeginDrag or
 * the previous drag left.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* ScrollRect::viewport() const {
    if (auto* v = viewport_.get()) return v;
    return dynamic_cast<RectTransform*>(&transform());
}

bool ScrollRect::Bounds(Rect& content, Rect& view) const {
    RectTransform* c = content_.get();
    RectTransform* v = viewport();
    if (!c || !v) return false;
    view = v->rect();
    std::array<glm::vec3, 4> corners;
    c->GetWorldCorners(corners);
    glm::vec2 mn{1e30f}, mx{-1e30f};
    for (auto& p : corners) {
        // Both rectangles end up in the viewport's local space, so they can be compared even when
        // the content is scaled.
        const glm::vec2 l = glm::vec2(v->InverseTransformPoint(p));
        mn = glm::min(mn, l);
        mx = glm::max(mx, l);
    }
    content = Rect::MinMax(mn, mx);
    return true;
}

glm::vec2 ScrollRect::normalizedPosition() const {
    Rect c, v;
    if (!Bounds(c, v)) return {0, 0};
    glm::vec2 out;
    for (int i = 0; i < 2; ++i) {
        const float hidden = c.size()[i] - v.size()[i];
        // 0 is the left or bottom end, 1 the right or top. A view of 0 to 100 over content from
        // -50 to 250 hides 200 and gives 50 / 200 = 0.25.
        out[i] = hidden > 0 ? (v.min()[i] - c.min()[i]) / hidden
                            : (v.min()[i] > c.min()[i] ? 1.0f : 0.0f);
    }
    return out;
}

void ScrollRect::MoveContent(glm::vec2 delta) {
    RectTransform* c = content_.get();
    RectTransform* v = viewport();
    if (!c || !v || delta == glm::vec2(0.0f)) return;
    // A delta in the viewport's space, applied in the content's parent space.
    const glm::vec3 world =
        v->TransformPoint(glm::vec3(delta, 0)) - v->TransformPoint(glm::vec3(0));
    Transform* parent = c->parent();
    // The parent's own position maps to zero in its space, so adding the world offset to it before
    // inverting leaves just the offset as a parent-space vector.
    const glm::vec3 local =
        parent ? parent->InverseTransformPoint(parent->position() + world) : world;
    c->SetAnchoredPosition(c->anchoredPosition() + glm::vec2(local));
}

void ScrollRect::SetNormalizedPosition(glm::vec2 p) {
    Rect c, v;
    if (!Bounds(c, v)) return;
    const glm::vec2 before = normalizedPosition();
    glm::vec2 delta{0.0f};
    for (int i = 0; i < 2; ++i) {
        const float hidden = c.size()[i] - v.size()[i];
        if (hidden <= 0.0f) {
            // Content that fits stays at the view's top / left, as a drag leaves it.
            delta[i] = i == 1 ? v.max()[i] - c.max()[i] : v.min()[i] - c.min()[i];
            continue;
        }
        // The inverse of normalizedPosition(): 0.25 with 200 hidden puts the content's lower edge
        // 50 before the view's.
        const float wantMin = v.min()[i] - std::clamp(p[i], 0.0f, 1.0f) * hidden;
        delta[i] = wantMin - c.min()[i];
    }
    MoveContent(delta);
    if (normalizedPosition() != before) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedPosition({x, normalizedPosition().y});
}
void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({normalizedPosition().x, y});
}

void ScrollRect::Clamp() {
    Rect c, v;
    if (!Bounds(c, v)) return;
    glm::vec2 delta{0.0f};
    for (int i = 0; i < 2; ++i) {
        if (c.size()[i] <= v.size()[i]) {
            // Content smaller than the view stays at the view's top / left.
            delta[i] = i == 1 ? v.max()[i] - c.max()[i] : v.min()[i] - c.min()[i];
        } else if (c.min()[i] > v.min()[i]) {
            // A gap at the left or bottom: content starting 20 inside the view moves back by 20.
            // The next branch closes a gap at the other end.
            delta[i] = v.min()[i] - c.min()[i];
        } else if (c.max()[i] < v.max()[i]) {
            delta[i] = v.max()[i] - c.max()[i];
        }
    }
    MoveContent(delta);
}

// From the press on, so the content stays under the finger past the drag threshold too.
void ScrollRect::OnBeginDrag(PointerEventData& e) { lastPointer_ = e.pressPosition; }

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* v = viewport();
    if (!v) return;
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    const Camera* cam = canvas ? canvas->eventCamera() : nullptr;
    glm::vec2 a, b;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, lastPointer_, cam, a) ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, e.position, cam, b))
        return;
    // Stored only after both conversions succeed, so when one fails the movement is picked up by a
    // later drag.
    lastPointer_ = e.position;
    glm::vec2 d = b - a;
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    const glm::vec2 before = normalizedPosition();
    MoveContent(d);
    Clamp();
    if (normalizedPosition() != before) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnScroll(PointerEventData& e) {
    glm::vec2 d = e.scrollDelta * scrollSensitivity;
    // The wheel scrolls vertically; a horizontal-only view takes it sideways.
    if (!vertical && horizontal) d = {d.y != 0 ? -d.y : d.x, 0};
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    const glm::vec2 before = normalizedPosition();
    // A positive y delta moves the content down, which brings what lies above into view.
    MoveContent({d.x, -d.y});
    Clamp();
    if (normalizedPosition() != before) onValueChanged.Invoke(normalizedPosition());
}

}  // namespace engine
