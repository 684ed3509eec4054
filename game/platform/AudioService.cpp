/*
 * Applies the sound and music switches, then passes sounds to the AudioSourcesController and moves
 * the volume of its music source with tweens. A named sound goes from its description to a clip
 * name, then to a loaded clip, then to a pooled player. Music changes share one handle,
 * _fadeMusicTween: a new request first completes what the handle holds, then fades out, and the
 * completion step does the actual switch or stop.
 */
#include "game/platform/AudioService.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/ConfigsData.h"
#include "game/platform/AudioSourcesController.h"
#include "game/platform/AudiosConfig.h"

namespace game {

AudioService::AudioService() {
    _soundsEnabled = true;
    _musicEnabled = true;
    RegisterSaveable();
    // The music player comes first: the controller takes the source on its object.
    engine::GameObject& host = engine::GameObject::Create("AudioSourcesController");
    // Themes repeat until they are faded out.
    host.AddComponent<engine::AudioSource>().SetLoop(true);
    // Held as a Ref because the host object can be destroyed apart from this service; users of the
    // controller test for null.
    _audioSourcesController =
        engine::Ref<AudioSourcesController>(host.AddComponent<AudioSourcesController>());
    engine::DontDestroyOnLoad(&host);
}

AudioService::~AudioService() {
    // A pending fade's completion step reaches into this service.
    _fadeMusicTween.Kill();
}

const SavePropertyTable& AudioService::SaveProperties() const {
    using namespace save_markers;
    // The accessors go through the setters, so a restored music switch also reaches the audio
    // source and not just the flag. The names are repeated in FillInitializableProperty and must
    // stay the same in both places.
    static const SavePropertyTable table{
        SaveProperty::Accessor<AudioService>("SoundsEnabled", &AudioService::SoundsEnabled,
                                             &AudioService::SetSoundsEnabled, S | I),
        SaveProperty::Accessor<AudioService>("MusicEnabled", &AudioService::MusicEnabled,
                                             &AudioService::SetMusicEnabled, S | I),
    };
    return table;
}

void AudioService::FillInitializableProperty(const SaveProperty& property) {
    if (property.Name() == "SoundsEnabled") SetSoundsEnabled(true);
    else if (property.Name() == "MusicEnabled") SetMusicEnabled(true);
}

// The flag is stored even when there is no source. Switching off leaves _currentMusic and a
// running fade as they are.
void AudioService::SetMusicEnabled(bool value) {
    _musicEnabled = value;
    if (engine::AudioSource* music = MusicAudioSource()) music->SetEnabled(value);
}

engine::AudioSource* AudioService::MusicAudioSource() const {
    AudioSourcesController* controller = _audioSourcesController.get();
    return controller ? controller->MusicAudiosSource() : nullptr;
}

void AudioService::PlaySound(const std::string& soundName) {
    auto config = ConfigsData::Audios();
    std::shared_ptr<Audio> audio = config ? config->GetAudioByName(soundName) : nullptr;
    if (!audio) {
        engine::Debug::LogWarning("Audio is null");
        return;
    }
    // The sound switch is tested only in the overload called here, so with sounds off the clip is
    // still looked up, a RandomAudio still draws a variation and an unknown name still warns.
    PlaySound(audio, _clipsDictionary.GetClipByName(audio->ClipName()));
}

void AudioService::PlaySound(const std::shared_ptr<Audio>& audio,
                             std::shared_ptr<engine::AudioClip> clip) {
    if (!_soundsEnabled) return;
    if (!audio) {
        engine::Debug::LogWarning("Audio is null");
        return;
    }
    if (AudioSourcesController* controller = _audioSourcesController.get())
        controller->Play(audio, std::move(clip));
}

// For a clip without a description: no instance limit applies and the pitch is used as given, not
// drawn from a range.
void AudioService::PlaySound(std::shared_ptr<engine::AudioClip> clip, float volume, float pitch) {
    if (!_soundsEnabled) return;
    if (!clip) {
        engine::Debug::LogWarning("Tried to play null clip");
        return;
    }
    if (AudioSourcesController* controller = _audioSourcesController.get())
        controller->Play(std::move(clip), volume, pitch);
}

// Needs an existing music source, which the callers test for. The tween's callbacks hold a Ref, so
// a source destroyed in mid-fade is left alone instead of being reached through a dangling
// pointer.
engine::Tween AudioService::FadeMusic(float to, float duration) {
    engine::AudioSource* music = MusicAudioSource();
    engine::Ref<engine::AudioSource> ref(*music);
    return engine::Tweens::To([ref] { return ref ? ref->volume() : 0.0f; },
                              [ref](float v) {
                                  if (ref) ref->SetVolume(v);
                              },
                              to, duration)
        .SetTarget(*music);
}

void AudioService::FinishMusicFade() {
    // Finishing a fade out starts the next theme's fade in; that one is finished too, so no
    // orphaned fade goes on moving the volume under the next one.
    for (int i = 0; i < 4 && _fadeMusicTween.IsActive(); ++i) _fadeMusicTween.Kill(true);
}

void AudioService::PlayMusic(const Music& music, std::shared_ptr<engine::AudioClip> clip) {
    if (!_musicEnabled || !MusicAudioSource()) return;
    FinishMusicFade();
    // With no current theme there is nothing to fade out, so the duration is 0 and the new theme
    // need not wait.
    const float fadeOut = _currentMusic ? _currentMusic->FadeDuration : 0.0f;
    // The theme and clip are captured by value because this step can run long after PlayMusic has
    // returned. With an old FadeDuration of 2 and a new one of 1, the volume falls for 2 seconds,
    // the clip is switched, and the volume rises for 1 second to music.Volume.
    _fadeMusicTween = FadeMusic(0.0f, fadeOut).OnComplete([this, music, clip] {
        engine::AudioSource* source = MusicAudioSource();
        if (!source) return;
        // Set only at the switch, so CurrentMusic() names the outgoing theme during the fade out.
        _currentMusic = music;
        source->SetClip(clip);
        source->SetPitch(music.Pitch);
        source->Play();
        _fadeMusicTween = FadeMusic(music.Volume, music.FadeDuration);
    });
}

void AudioService::StopMusic() {
    // Completes a pending PlayMusic first, so the theme it was bringing in becomes the current one
    // and is the one faded out below.
    FinishMusicFade();
    if (!_currentMusic || !MusicAudioSource()) return;
    _fadeMusicTween = FadeMusic(0.0f, _currentMusic->FadeDuration).OnComplete([this] {
        _currentMusic.reset();
        if (engine::AudioSource* source = MusicAudioSource()) {
            source->Stop();
            // The fade left the volume at 0; this restores full volume on the stopped source.
            source->SetVolume(1.0f);
        }
    });
}

// Changes the same switches that are saved, not a separate mute state. Unmute therefore turns both
// on, even if one was off before Mute.
void AudioService::Mute() {
    SetSoundsEnabled(false);
    SetMusicEnabled(false);
}

void AudioService::Unmute() {
    SetSoundsEnabled(true);
    SetMusicEnabled(true);
}

void AudioService::SetMasterVolume(float musicVolume, float soundsVolume) {
    // Linear in decibels: volume 1 gives 0 dB, 0.75 gives 0.25 * -80 = -20 dB, and 0 gives -80 dB.
    _soundsVolume = (1.0f - soundsVolume) * static_cast<float>(MinVolume);
    _musicVolume = (1.0f - musicVolume) * static_cast<float>(MinVolume);
    ApplyVolumeToMixer();
}

void AudioService::ApplyVolumeToMixer() {
    auto config = ConfigsData::Audios();
    // Without a mixer the two levels stay in their fields and nothing is applied.
    if (!config || !config->Mixer) return;
    config->Mixer->SetFloat("music", _musicVolume);
    config->Mixer->SetFloat("sound", _soundsVolume);
}

}  // namespace game
