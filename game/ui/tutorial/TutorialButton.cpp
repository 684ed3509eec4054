/*
 * Links a tagged button to the tutorial registry: enabling adds it, disabling removes it, and both
 * do nothing when there is no registry.
 */
#include "game/ui/tutorial/TutorialButton.h"

#include "engine/core/GameObject.h"
#include "game/core/ITutorialRegistry.h"
#include "game/core/Service.h"

namespace game {

void TutorialButton::Awake() {
    if (!Button) Button = engine::Ref<engine::Button>(gameObject().GetComponent<engine::Button>());
}

void TutorialButton::OnEnable() {
    if (ITutorialRegistry* registry = Service::TutorialRegistry())
        registry->AddTutorialButton(*this);
}

void TutorialButton::OnDisable() {
    if (ITutorialRegistry* registry = Service::TutorialRegistry())
        registry->RemoveTutorialButton(*this);
}

TutorialButton& TutorialButton::Tag(engine::GameObject& buttonObject, game::ButtonName buttonName) {
    auto& tag = buttonObject.AddComponent<TutorialButton>();
    tag.SetButtonName(buttonName);
    // A button already found is kept; otherwise it is looked up here, so the caller's object
    // should carry one.
    if (!tag.Button)
        tag.Button = engine::Ref<engine::Button>(buttonObject.GetComponent<engine::Button>());
    return tag;
}

// Invokes the click event directly, without pointer events; with no button it does nothing.
void TutorialButton::TriggerButtonClick() {
    if (engine::Button* b = Button.get()) b->onClick.Invoke();
}

}  // namespace game
