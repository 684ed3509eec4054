#pragma once
// A scroll view: a content rectangle moved inside a viewport by drags and the mouse wheel, kept
// inside its bounds. Normalised positions run from 0 (left / bottom shown) to 1 (right / top
// shown).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Rect.h"
#include "engine/ui/EventData.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 30.0f;  // pixels per wheel step

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* c) { content_ = c; }
    // The visible window (the scroll view's own rectangle when unset).
    RectTransform* viewport() const;
    void SetViewport(RectTransform* v) { viewport_ = v; }

    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v);
    void StopMovement() {}

    UiEvent<glm::vec2> onValueChanged;

    void OnInitializePotentialDrag(PointerEventData&) override {}
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData&) override {}
    void OnScroll(PointerEventData& e) override;

private:
    // The content's and the viewport's boxes in the viewport's space.
    bool Bounds(Rect& content, Rect& view) const;
    void MoveContent(glm::vec2 delta);
    void Clamp();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    glm::vec2 lastPointer_{0.0f};
};

}  // namespace engine
