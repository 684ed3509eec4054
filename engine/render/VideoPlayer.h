#pragma once
// Plays a VideoClip into a render texture: the frame for the playing time is drawn into the
// target before each frame's world. Time runs unscaled, so a lesson plays while the game is paused.
// Stop goes back to the first frame; a looping clip starts over at its end, another one stays on
// its last frame and reports the end once.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/VideoClip.h"

namespace engine {

class RenderTexture;

class VideoPlayer : public Component {
public:
    std::shared_ptr<VideoClip> clip;
    std::shared_ptr<RenderTexture> targetTexture;
    bool isLooping = true;
    bool playOnAwake = false;
    Event<> loopPointReached;

    // Shows the first frame without playing (the picture is ready when the pop-up opens).
    void Prepare();
    bool isPrepared() const { return prepared_; }
    void Play();
    void Pause() { playing_ = false; }
    void Stop();
    bool isPlaying() const { return playing_; }
    // Seconds into the clip, and the frame that shows.
    double time() const { return time_; }
    int frame() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void DrawInto();

    bool prepared_ = false;
    bool playing_ = false;
    double time_ = 0.0;
    DrawList list_;
    EventHandle pass_{};
    bool hasPass_ = false;
};

}  // namespace engine
