/*
 * Builds clips whose events stay sorted and within the clip's length, with frame-based events
 * converted to seconds first.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

// A positive frame rate keeps AddEventAtFrame from dividing by zero.
AnimationClip::AnimationClip(std::string name, float length, bool loop, float frameRate)
    : name_(std::move(name)),
      length_(std::max(length, 0.0f)),
      loop_(loop),
      frameRate_(frameRate > 0.0f ? frameRate : 30.0f) {}

void AnimationClip::AddEvent(float time, std::string functionName) {
    AnimationEvent e{std::clamp(time, 0.0f, length_), std::move(functionName)};
    auto at = std::upper_bound(events_.begin(), events_.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events_.insert(at, std::move(e));
}

void AnimationClip::AddEventAtFrame(int frame, std::string functionName) {
    // At 30 frames per second, frame 15 becomes 0.5 s, which a 0.4 s clip clamps to 0.4.
    AddEvent(static_cast<float>(frame) / frameRate_, std::move(functionName));
}

}  // namespace engine
