#pragma once
// Named sounds through a pool of players, one music player with cross-fades, the two mixer
// volumes, and the player's saved sound and music switches.
//
//   Service::Audio().PlaySound("ButtonClick");
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/core/IService.h"
#include "game/core/save/ISaveable.h"
#include "game/platform/Audio.h"
#include "game/platform/ClipsDictionary.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class AudioSourcesController;

class AudioService : public IService, public ISaveable {
public:
    static constexpr int MinVolume = -80;  // decibels at volume 0

    // Registers with the save, loads every clip and makes the host object of the players, kept
    // across scene loads.
    AudioService();
    ~AudioService() override;

    void OnUpdate() override {}
    void DeInit() override {}

    std::string SaveableName() const override { return "AudioService"; }
    const SavePropertyTable& SaveProperties() const override;
    void FillInitializableProperty(const SaveProperty& property) override;
    void ValidateProperty(const SaveProperty&) override {}

    bool SoundsEnabled() const { return _soundsEnabled; }
    void SetSoundsEnabled(bool value) { _soundsEnabled = value; }
    bool MusicEnabled() const { return _musicEnabled; }
    // Also switches the music player on or off.
    void SetMusicEnabled(bool value);

    engine::AudioSource* MusicAudioSource() const;
    AudioSourcesController* SourcesController() const { return _audioSourcesController.get(); }

    void PlaySound(const std::string& soundName);
    void PlaySound(const std::shared_ptr<Audio>& audio, std::shared_ptr<engine::AudioClip> clip);
    void PlaySound(std::shared_ptr<engine::AudioClip> clip, float volume, float pitch);

    // Fades the current music out, then the new one in.
    void PlayMusic(const Music& music, std::shared_ptr<engine::AudioClip> clip);
    void StopMusic();
    const std::optional<Music>& CurrentMusic() const { return _currentMusic; }

    void Mute();
    void Unmute();
    // Volumes from 0 to 1, set on the mixer's "music" and "sound" parameters in decibels.
    void SetMasterVolume(float musicVolume, float soundsVolume);

private:
    void ApplyVolumeToMixer();
    void FinishMusicFade();
    engine::Tween FadeMusic(float to, float duration);

    bool _soundsEnabled = true;
    bool _musicEnabled = true;
    float _soundsVolume = 0.0f;
    float _musicVolume = 0.0f;
    engine::Tween _fadeMusicTween;
    std::optional<Music> _currentMusic;
    ClipsDictionary _clipsDictionary;
    engine::Ref<AudioSourcesController> _audioSourcesController;
};

}  // namespace game
