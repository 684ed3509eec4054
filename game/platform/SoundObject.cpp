/*
 * Wraps one engine audio source, found or added in Awake; the other methods reach it through a
 * weak handle, so once the source is gone Play does nothing and IsPlaying is false.
 */
#include "game/platform/SoundObject.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "game/core/ConfigsData.h"
#include "game/platform/AudiosConfig.h"

namespace game {

void SoundObject::Awake() {
    engine::AudioSource* source = GetComponent<engine::AudioSource>();
    if (!source) source = &gameObject().AddComponent<engine::AudioSource>();
    _audioSource = engine::Ref<engine::AudioSource>(*source);
    // ConfigsData is asked only once it exists; without it, its audio settings or a mixer, the
    // source keeps the output it has.
    if (auto config = ConfigsData::Exists() ? ConfigsData::Audios() : nullptr)
        if (config->Mixer) source->SetOutputAudioMixerGroup(config->Mixer->outputAudioMixerGroup());
}

bool SoundObject::IsPlaying() const {
    const engine::AudioSource* source = _audioSource.get();
    return source && source->isPlaying();
}

void SoundObject::Play(std::shared_ptr<engine::AudioClip> clip, float volume, float pitch) {
    engine::AudioSource* source = _audioSource.get();
    if (!source) return;
    source->SetClip(std::move(clip));
    source->SetVolume(volume);
    source->SetPitch(pitch);
    source->Play();
}

}  // namespace game
