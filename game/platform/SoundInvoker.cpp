#include "game/platform/SoundInvoker.h"

#include "engine/core/GameObject.h"
#include "game/core/Service.h"
#include "game/platform/AudioService.h"

namespace game {

// Without the audio service (a test that boots only part of the game) a press is silent.
void SoundInvoker::PlaySound() {
    if (auto* audio = Service::TryGet<AudioService>()) audio->PlaySound(_sound);
}

ButtonSoundInvoker& AddClickSound(engine::Button& button) {
    auto& invoker = button.gameObject().AddComponent<ButtonSoundInvoker>();
    invoker._sound = "ButtonClick";
    return invoker;
}

void ButtonSoundInvoker::Awake() {
    engine::Button* button = GetComponent<engine::Button>();
    if (!button) return;
    _button = engine::Ref<engine::Button>(*button);
    // Through a weak handle: an invoker removed from a living button is never called.
    button->onClick.AddListener(
        [self = engine::Ref<ButtonSoundInvoker>(*this)] {
            if (ButtonSoundInvoker* invoker = self.get()) invoker->PlaySound();
        },
        this);
}

void ButtonSoundInvoker::OnDestroy() {
    if (engine::Button* button = _button.get()) button->onClick.RemoveOwner(this);
}

void ToggleSoundInvoker::Awake() {
    engine::Toggle* toggle = GetComponent<engine::Toggle>();
    if (!toggle) return;
    _toggle = engine::Ref<engine::Toggle>(*toggle);
    toggle->onValueChanged.AddListener(
        [self = engine::Ref<ToggleSoundInvoker>(*this)](bool) {
            if (ToggleSoundInvoker* invoker = self.get()) invoker->PlaySound();
        },
        this);
}

void ToggleSoundInvoker::OnDestroy() {
    if (engine::Toggle* toggle = _toggle.get()) toggle->onValueChanged.RemoveOwner(this);
}

}  // namespace game
