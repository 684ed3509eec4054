#pragma once
// Tags a UI button with a name, so tutorial steps can find it, cut a hole around it and press it.
// It is enrolled with the tutorial service while enabled.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/flow/tutorial/TutorialEnums.h"

namespace game {

class TutorialButton : public engine::Component {
public:
    game::ButtonName _buttonName = game::ButtonName::None;
    // The button it stands for; taken from its own object when not set.
    engine::Ref<engine::Button> Button;

    game::ButtonName ButtonName() const { return _buttonName; }
    void SetButtonName(game::ButtonName buttonName) { _buttonName = buttonName; }
    void OverrideButtonName(game::ButtonName buttonName) { _buttonName = buttonName; }

    // Tags the button of a template (or of a screen made at run time) under this name.
    static TutorialButton& Tag(engine::GameObject& buttonObject, game::ButtonName buttonName);

    // Runs every click listener of the button, as a real click would.
    virtual void TriggerButtonClick();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
