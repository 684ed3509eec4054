#pragma once
// A button: its click listeners run on a click (press and release over it) while it is
// interactable, or when code invokes onClick directly.
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    // What a click does, from code (skipped while not interactable, like a real click).
    void Press();
    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine
