#pragma once
// Scene components that play a named sound: on a call (bind PlaySound to any UI event or
// animation), on a button's click, or on a toggle's change.
//
//   button.gameObject().AddComponent<ButtonSoundInvoker>()._sound = "ButtonClick";
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace game {

class SoundInvoker : public engine::Component {
public:
    std::string _sound;  // a sound name of the audio settings

    void PlaySound();
};

class ButtonSoundInvoker : public SoundInvoker {
protected:
    // Subscribes to the click of the button on this object.
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Button> _button;
};

// The game's buttons answer a press with the click sound.
ButtonSoundInvoker& AddClickSound(engine::Button& button);

class ToggleSoundInvoker : public SoundInvoker {
protected:
    // Subscribes to the toggle on this object: either value plays the sound.
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Toggle> _toggle;
};

}  // namespace game
