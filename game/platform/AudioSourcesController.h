#pragma once
// The host of every sound player: the music player (the audio source on its own object) and a
// pool of sound players under it. Idle players wait on a stack, playing ones on a list; each frame
// the finished ones go back to the stack. Descriptions with an instance limit are counted while
// they play.
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
}

namespace game {

class Audio;
class SoundObject;

class AudioSourcesController : public engine::Component {
public:
    engine::AudioSource* MusicAudiosSource() const { return _musicAudioSource.get(); }

    // Plays the clip as the description says, unless the description is at its instance limit.
    void Play(const std::shared_ptr<Audio>& audio, std::shared_ptr<engine::AudioClip> clip);
    // Plays a clip with no description.
    void Play(std::shared_ptr<engine::AudioClip> clip, float volume, float pitch);

    size_t IdleCount() const { return _inactiveSoundObjects.size(); }
    size_t PlayingCount() const { return _activeSoundObjects.size(); }
    // Players playing the description now, by its count (0 when it has none).
    int InstancesOf(const std::shared_ptr<Audio>& audio) const;

protected:
    void Awake() override;
    void Update() override;

private:
    SoundObject* Create();
    SoundObject* Take();

    engine::Ref<engine::AudioSource> _musicAudioSource;
    std::vector<engine::Ref<SoundObject>> _inactiveSoundObjects;
    std::vector<engine::Ref<SoundObject>> _activeSoundObjects;
    std::map<std::shared_ptr<Audio>, int> _limitedSoundsDictionary;
    std::string _soundPrefab;
};

}  // namespace game
