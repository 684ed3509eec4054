/*
 * Keeps the graphic's enabled flag in step with the on/off state; clicks go through SetIsOn, which
 * alone notifies listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::Show() {
    if (auto* g = graphic_.get()) g->SetEnabled(isOn_);
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    Show();
}

void Toggle::SetIsOnWithoutNotify(bool v) {
    isOn_ = v;
    Show();
}

void Toggle::SetIsOn(bool v) {
    // Setting the same state again fires no event.
    if (v == isOn_) return;
    SetIsOnWithoutNotify(v);
    onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != 0 || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

}  // namespace engine
