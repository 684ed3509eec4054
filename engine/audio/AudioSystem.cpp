/*
 * Connects the attached sources to one backend and keeps that backend in step with the frame. Open
 * tries the wanted output and then its fallbacks, ending with the null backend. Sources join
 * through Attach and must leave through Detach before they die, because sources_ holds raw
 * pointers. The late-update hook sends each source's settings again before it advances playback.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

const char* ToString(AudioOutput output) {
    switch (output) {
        case AudioOutput::Device:
            return "device";
        case AudioOutput::Loopback:
            return "loopback";
        case AudioOutput::Null:
            return "null";
    }
    return "?";
}

AudioSystem::AudioSystem(Application& app) : app_(app) {
    AudioMixer::RegisterAssetType();
    Open(AudioOutput::Loopback);
    tick_ = app_.AddStageCallback(
        Stage::LateUpdate, [this] { Tick(); }, StageOrder::Audio);
}

// The hook captures this, so it is removed first. Sources may outlive the system, and a voice of
// -1 keeps them from using a number of the lost backend.
AudioSystem::~AudioSystem() {
    app_.RemoveStageCallback(Stage::LateUpdate, tick_);
    for (AudioSource* s : sources_) s->voice_ = -1;
}

AudioSystem& AudioSystem::Install(Application& app, const AudioOptions& options) {
    AudioSystem& system = app.GetExtension<AudioSystem>();
    // A new system already tried the loopback, so asking for that normally reopens nothing.
    // output_ holds what was obtained, so after a fallback the same request tries again.
    if (system.output_ != options.output) system.Open(options.output);
    return system;
}

AudioSystem& AudioSystem::Current() { return Application::Current().GetExtension<AudioSystem>(); }

AudioSystem* AudioSystem::Find() {
    return Application::HasCurrent() ? Application::Current().FindExtension<AudioSystem>()
                                     : nullptr;
}

AudioOutput AudioSystem::ChooseOutput(bool headless) {
    return headless ? AudioOutput::Loopback : AudioOutput::Device;
}

void AudioSystem::Open(AudioOutput wanted) {
    // Sources keep their settings; their voices move to the new backend (stopped).
    for (AudioSource* s : sources_)
        if (backend_ && s->voice_ >= 0) backend_->DestroyVoice(s->voice_);
    // Released before the next one opens: the OpenAL backend's destructor clears the current
    // context, which would otherwise be the new backend's.
    backend_.reset();

    AudioOutput got = wanted;
    if (wanted == AudioOutput::Device) {
        backend_ = OpenOpenAlDevice();
        if (!backend_) {
            Debug::LogWarning("No sound device could be opened; sounds are mixed silently.");
            got = AudioOutput::Loopback;
        }
    }
    if (!backend_ && got == AudioOutput::Loopback) {
        backend_ = OpenOpenAlLoopback();
        if (!backend_) {
            Debug::LogWarning(
                "The silent sound output could not be opened; sounds are only timed.");
            got = AudioOutput::Null;
        }
    }
    if (!backend_) backend_ = MakeNullAudioBackend();
    output_ = got;

    for (AudioSource* s : sources_) {
        s->voice_ = backend_->CreateVoice();
        Push(*s);
    }
}

int AudioSystem::Attach(AudioSource* source) {
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end())
        sources_.push_back(source);
    return backend_->CreateVoice();
}

void AudioSystem::Detach(AudioSource* source) {
    if (source->voice_ >= 0) backend_->DestroyVoice(source->voice_);
    std::erase(sources_, source);
}

void AudioSystem::Push(const AudioSource& s) {
    if (s.voice_ < 0) return;
    // With volume 0.5, listener volume 1 and a group gain of 0.5, the voice gets 0.25.
    float gain = s.volume() * AudioListener::volume;
    if (s.outputAudioMixerGroup()) gain *= s.outputAudioMixerGroup()->EffectiveGain();
    backend_->SetGain(s.voice_, gain);
    backend_->SetPitch(s.voice_, AudioSource::DevicePitch(s.pitch()));
    backend_->SetLoop(s.voice_, s.loop());
}

void AudioSystem::Tick() {
    // Mixer volumes may have moved since a source was last set.
    for (AudioSource* s : sources_) Push(*s);
    // Unscaled time keeps sounds running at normal speed when the time scale slows or stops the
    // game.
    backend_->Advance(Time::unscaledDeltaTime);
}

}  // namespace engine
