#pragma once
// Where the sources' sound goes. Three kinds: the sound card through OpenAL, OpenAL's loopback
// device (mixed in memory as the frames step, no sound card needed), or nothing at all (our own
// null backend, which only keeps each voice's play position on the frame clock).
#include <memory>

namespace engine {

class AudioClip;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual int CreateVoice() = 0;  // -1 when no voice can be made
    virtual void DestroyVoice(int voice) = 0;
    // Starts the clip from its beginning (a null clip plays nothing and is not playing).
    virtual void Play(int voice, const std::shared_ptr<const AudioClip>& clip) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetGain(int voice, float gain) = 0;
    virtual void SetPitch(int voice, float pitch) = 0;
    virtual void SetLoop(int voice, bool loop) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // What the device holds for the voice (tests check that values reached it).
    virtual float Gain(int voice) const = 0;
    virtual float Pitch(int voice) const = 0;

    // Moves playback on by the frame's real seconds (a sound card keeps its own clock).
    virtual void Advance(float seconds) = 0;
};

// Each answers null when it cannot open.
std::unique_ptr<AudioBackend> OpenOpenAlDevice();
std::unique_ptr<AudioBackend> OpenOpenAlLoopback();
std::unique_ptr<AudioBackend> MakeNullAudioBackend();

}  // namespace engine
