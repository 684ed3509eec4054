#pragma once
// The base of the UI controls: interactable (and inside canvas groups that allow interaction), a
// target graphic tinted by the control's state, and press tracking.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/EventData.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    // Its own flag and every canvas group above it.
    bool IsInteractable() const;

    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* g);
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool isPressed() const { return pressed_; }
    UiEvent<> onPointerDown;
    UiEvent<> onPointerUp;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData&) override { hovered_ = true; }
    void OnPointerExit(PointerEventData&) override { hovered_ = false; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    Ref<Graphic> targetGraphic_;
};

}  // namespace engine
