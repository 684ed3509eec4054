/*
 * Keeps a control's pressed state from pointer events and shows it as a tint on the target
 * graphic, which LateUpdate works out again from the current state each time it runs, so setters
 * and handlers need not repaint.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::Awake() {
    // A graphic set before Awake is kept.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* g) { targetGraphic_ = g; }

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::Resolve(gameObject()).interactable;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    if (auto* es = EventSystem::current()) es->SetSelectedGameObject(&gameObject());
    onPointerDown.Invoke();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // A release counts only after an accepted press; one that began while the control was not
    // interactable fires nothing.
    const bool was = pressed_;
    pressed_ = false;
    if (was) onPointerUp.Invoke();
}

void Selectable::OnDisable() {
    pressed_ = false;
    if (auto* g = targetGraphic_.get()) g->SetStateTint(Colors::white);
}

void Selectable::LateUpdate() {
    // The look follows the state: a pressed or disabled control is tinted.
    if (auto* g = targetGraphic_.get())
        g->SetStateTint(!IsInteractable() ? disabledColor
                        : pressed_        ? pressedColor
                                          : Colors::white);
}

}  // namespace engine
