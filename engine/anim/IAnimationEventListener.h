#pragma once
// Implemented by components that take a clip's events: the animator hands every event of the
// playing clip to each such component on its own object, in component order.
#include "engine/anim/AnimationClip.h"

namespace engine {

class IAnimationEventListener {
public:
    virtual ~IAnimationEventListener() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace engine
