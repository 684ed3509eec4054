/*
 * Holds an empty click listener on the button from Awake until OnDestroy, which removes it by
 * owner; a button set beforehand is kept.
 */
#include "game/ui/tutorial/InvertedMaskButton.h"

#include "engine/core/GameObject.h"

namespace game {

void InvertedMaskButton::Awake() {
    if (!_button)
        _button = engine::Ref<engine::Button>(gameObject().GetComponent<engine::Button>());
    if (engine::Button* b = _button.get()) b->onClick.AddListener([] {}, this);
}

void InvertedMaskButton::OnDestroy() {
    if (engine::Button* b = _button.get()) b->onClick.RemoveOwner(this);
}

}  // namespace game
