/*
 * Update advances the time, frame() turns it into a frame number, and a texture pass draws that
 * frame into the target. The pass draws whenever the player is prepared, so a paused or stopped
 * clip keeps its picture.
 */
#include "engine/render/VideoPlayer.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

namespace engine {

void VideoPlayer::Prepare() {
    prepared_ = clip != nullptr;
    time_ = 0.0;
}

void VideoPlayer::Play() {
    // A prepared player skips the rewind, so Play after Pause goes on from the same place.
    if (!prepared_) Prepare();
    playing_ = prepared_;
}

void VideoPlayer::Stop() {
    playing_ = false;
    time_ = 0.0;
}

int VideoPlayer::frame() const {
    if (!clip) return 0;
    const int f = static_cast<int>(std::floor(time_ * clip->FrameRate));
    // At the end of a 36-frame clip the product is 36, which is held at frame 35.
    return f < clip->FrameCount ? f : clip->FrameCount - 1;
}

void VideoPlayer::OnEnable() {
    if (auto* r = render::RenderSystem::Find()) {
        pass_ = r->AddTexturePass([this] { DrawInto(); });
        hasPass_ = true;
    }
    if (playOnAwake) Play();
}

void VideoPlayer::OnDisable() {
    // The pass captures this, so it must not outlive the component.
    if (hasPass_)
        if (auto* r = render::RenderSystem::Find()) r->RemoveTexturePass(pass_);
    hasPass_ = false;
    playing_ = false;
}

void VideoPlayer::Update() {
    if (!playing_ || !clip) return;
    time_ += Time::unscaledDeltaTime;
    const double length = clip->length();
    if (length <= 0.0 || time_ < length) return;
    loopPointReached.Invoke();
    // Keeps the overshoot: 3.1 seconds into a 3-second clip goes on at 0.1.
    if (isLooping) time_ = std::fmod(time_, length);
    else {
        time_ = length;
        playing_ = false;
    }
}

void VideoPlayer::DrawInto() {
    if (!prepared_ || !clip || !targetTexture) return;
    auto* r = render::RenderSystem::Find();
    if (!r) return;
    list_.Clear();
    clip->DrawFrame(frame(), list_);
    r->DrawToTexture(*targetTexture, clip->BackgroundColor, list_);
}

}  // namespace engine
