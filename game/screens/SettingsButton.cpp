/*
 * Adds the click listener in Awake with this component as its owner, so OnDestroy can drop it by
 * owner; an unset button skips both.
 */
#include "game/screens/SettingsButton.h"

#include "game/core/Service.h"
#include "game/screens/SettingsWindowSimple.h"
#include "game/ui/UIService.h"

namespace game {

void SettingsButton::Awake() {
    if (engine::Button* b = _button.get())
        b->onClick.AddListener(
            [] { Service::UI().CreateWindow<SettingsWindowSimple>(WindowGroup::Popup); }, this);
}

void SettingsButton::OnDestroy() {
    if (engine::Button* b = _button.get()) b->onClick.RemoveOwner(this);
}

}  // namespace game
