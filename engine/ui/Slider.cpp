/*
 * Turns a pointer position into a value and a value into anchors. Presses and drags go through
 * FromPointer, which finds the fraction along the track, then through SetNormalizedValue to Set.
 * Set is the one place that stores the value: it clamps, stores, redraws and only then notifies,
 * so a listener reads the new value. The fill and handle are moved by their anchors alone, as
 * fractions of their parent.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Clamp(float v) const {
    // The limits are sorted first because std::clamp needs low <= high, and between two setter
    // calls the minimum may exceed the maximum.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    return whole_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    const float c = Clamp(v);
    const bool changed = c != value_;
    value_ = c;
    // Needed even when the value stays the same: with a minimum of 0, raising the maximum from 10
    // to 20 moves a value of 5 from 0.5 to 0.25 of the track.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }
void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
}
void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
}
void Slider::SetWholeNumbers(bool v) {
    whole_ = v;
    Set(value_, true);
}
void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero.
    return max_ == min_ ? 0.0f : (value_ - min_) / (max_ - min_);
}
void Slider::SetNormalizedValue(float v) { SetValue(min_ + (max_ - min_) * v); }

void Slider::SetFillRect(RectTransform* r) {
    fill_ = r;
    UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* r) {
    handle_ = r;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis =
        direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    const bool reverse =
        direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    const float n = normalizedValue();
    if (auto* f = fill_.get()) {
        glm::vec2 mn = f->anchorMin(), mx = f->anchorMax();
        // With n at 0.25 the fill spans 0 to 0.25 of its parent, or 0.75 to 1 when reversed.
        mn[axis] = reverse ? 1.0f - n : 0.0f;
        mx[axis] = reverse ? 1.0f : n;
        f->SetAnchorMin(mn);
        f->SetAnchorMax(mx);
    }
    if (auto* h = handle_.get()) {
        glm::vec2 mn = h->anchorMin(), mx = h->anchorMax();
        mn[axis] = mx[axis] = reverse ? 1.0f - n : n;
        h->SetAnchorMin(mn);
        h->SetAnchorMax(mx);
    }
}

void Slider::FromPointer(const PointerEventData& e) {
    // Along the track: the fill's parent when there is one, else the slider itself.
    RectTransform* track = fill_ ? dynamic_cast<RectTransform*>(fill_->parent()) : nullptr;
    if (!track) track = dynamic_cast<RectTransform*>(&transform());
    if (!track) return;
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    glm::vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *track, e.position, canvas ? canvas->eventCamera() : nullptr, local))
        return;
    const int axis =
        direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    const Rect r = track->rect();
    const float len = r.size()[axis];
    if (len <= 0) return;
    // On a track from 100 to 300 a pointer at 150 gives 0.25; a drag past either end is held at 0
    // or 1.
    float n = std::clamp((local[axis] - r.min()[axis]) / len, 0.0f, 1.0f);
    if (direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) FromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) FromPointer(e);
}

}  // namespace engine
