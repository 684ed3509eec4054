/*
 * Keeps each source's settings locally and sends them to the output only once the source has a
 * voice. The first Play on an active source attaches it to the AudioSystem; from then on the
 * setters here push volume, pitch, loop and group again. Paths that can run during teardown look
 * the system up with Find, which neither creates one nor throws.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {

AudioSource::~AudioSource() {
    if (attached_)
        if (AudioSystem* system = AudioSystem::Find()) system->Detach(this);
}

// Whatever is not above 1/256 (about 0.0039) becomes 1/256: 0 and -1 both crawl, while 1.5 passes
// unchanged.
float AudioSource::DevicePitch(float pitch) {
    return pitch > 1.0f / 256.0f ? pitch : 1.0f / 256.0f;
}

int AudioSource::Voice() {
    // Attaching happens once; a failed voice stays -1, so later Plays do not ask again.
    if (!attached_) {
        attached_ = true;
        voice_ = AudioSystem::Current().Attach(this);
    }
    return voice_;
}

void AudioSource::Push() {
    if (attached_)
        if (AudioSystem* system = AudioSystem::Find()) system->Push(*this);
}

void AudioSource::SetVolume(float value) {
    volume_ = std::clamp(value, 0.0f, 1.0f);
    Push();
}

void AudioSource::SetPitch(float value) {
    pitch_ = value;
    Push();
}

void AudioSource::SetLoop(bool value) {
    loop_ = value;
    Push();
}

void AudioSource::SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    group_ = std::move(group);
    Push();
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source");
        return;
    }
    const int v = Voice();
    if (v < 0) return;
    AudioSystem& system = AudioSystem::Current();
    // Pushed before the start, so the first samples already have the current gain, pitch and loop.
    system.Push(*this);
    system.backend().Play(v, clip_);
}

void AudioSource::Stop() {
    if (attached_ && voice_ >= 0)
        if (AudioSystem* system = AudioSystem::Find()) system->backend().Stop(voice_);
}

bool AudioSource::isPlaying() const {
    if (!attached_ || voice_ < 0) return false;
    AudioSystem* system = AudioSystem::Find();
    return system && system->backend().IsPlaying(voice_);
}

float AudioSource::outputGain() const {
    AudioSystem* system = AudioSystem::Find();
    return system && attached_ && voice_ >= 0 ? system->backend().Gain(voice_) : 0.0f;
}

float AudioSource::outputPitch() const {
    AudioSystem* system = AudioSystem::Find();
    return system && attached_ && voice_ >= 0 ? system->backend().Pitch(voice_) : 0.0f;
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    if (attached_)
        if (AudioSystem* system = AudioSystem::Find()) system->Detach(this);
    // Cleared so that the destructor does not detach a second time.
    attached_ = false;
    voice_ = -1;
}

}  // namespace engine
