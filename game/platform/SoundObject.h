#pragma once
// One pooled sound player: an audio source and the description it is playing (none for a bare
// clip).
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class Audio;

class SoundObject : public engine::Component {
public:
    std::shared_ptr<game::Audio> Audio;  // the description being played, or none

    bool IsPlaying() const;
    void Play(std::shared_ptr<engine::AudioClip> clip, float volume, float pitch);
    engine::AudioSource* Source() const { return _audioSource.get(); }

protected:
    // Takes the source on its object and routes it to the mixer's output group.
    void Awake() override;

private:
    engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace game
