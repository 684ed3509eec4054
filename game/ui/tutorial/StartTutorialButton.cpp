/*
 * Ties a button's click to the start of a tutorial for as long as this component lives.
 */
#include "game/ui/tutorial/StartTutorialButton.h"

#include "engine/core/GameObject.h"
#include "game/core/ITutorialRegistry.h"
#include "game/core/Service.h"

namespace game {

void StartTutorialButton::Awake() {
    if (!_button)
        _button = engine::Ref<engine::Button>(gameObject().GetComponent<engine::Button>());
    if (engine::Button* b = _button.get())
        b->onClick.AddListener(
            [this] {
                // Registry and name are read at click time, so without a registry the click does
                // nothing.
                if (ITutorialRegistry* registry = Service::TutorialRegistry())
                    registry->StartTutorial(_tutorialToStartName, false, -1);
            },
            this);
}

// The listener captures this, so it must not outlive the component.
void StartTutorialButton::OnDestroy() {
    if (engine::Button* b = _button.get()) b->onClick.RemoveOwner(this);
}

}  // namespace game
