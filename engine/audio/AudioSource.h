#pragma once
// A sound player on a scene object: one clip at a time, with its own volume, pitch and loop, routed
// to a mixer group. Sources are 2D. Disabling the source (or its object) stops it.
#include <memory>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;

class AudioSource : public Component {
public:
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    void SetVolume(float value);  // kept within 0..1
    float pitch() const { return pitch_; }
    void SetPitch(float value);
    bool loop() const { return loop_; }
    void SetLoop(bool value);
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return group_; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group);

    // Plays the clip from its start. A source that is not active and enabled does not play
    // (a warning says so); a source without a clip plays nothing.
    void Play();
    void Stop();
    bool isPlaying() const;

    // The gain and pitch the output holds for this source (what is heard).
    float outputGain() const;
    float outputPitch() const;

    // Outputs play forwards only; a pitch at or below zero is held at a slow crawl.
    static float DevicePitch(float pitch);

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    int Voice();
    void Push();

    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<AudioMixerGroup> group_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool attached_ = false;
    int voice_ = -1;
};

}  // namespace engine
