/*
 * Declares a control that stores the raw value and works out its fraction from the limits when
 * asked. Changing a limit or the whole-number setting passes the stored value through Set again,
 * so it stays within the rules. The base class supplies the interactable check and the press
 * tracking.
 */
#pragma once
// A value between a minimum and a maximum, shown by a fill rectangle and a handle, set by pressing
// or dragging along the slider.
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue() const { return min_; }
    void SetMinValue(float v);
    float maxValue() const { return max_; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool v);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);

    float value() const { return value_; }
    void SetValue(float v);
    // Clamps and redraws as SetValue does, but leaves onValueChanged silent.
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    // Whole numbers still round the result: 0.3 on limits 0 to 4 gives 1.2, stored as 1 and read
    // back as 0.25.
    void SetNormalizedValue(float v);

    RectTransform* fillRect() const { return fill_.get(); }
    void SetFillRect(RectTransform* r);
    RectTransform* handleRect() const { return handle_.get(); }
    void SetHandleRect(RectTransform* r);

    UiEvent<float> onValueChanged;

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData&) override {}

private:
    float Clamp(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void FromPointer(const PointerEventData& e);

    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
    Direction direction_ = Direction::LeftToRight;
    // Either may be unset; the slider then works without that part.
    Ref<RectTransform> fill_, handle_;
};

}  // namespace engine
