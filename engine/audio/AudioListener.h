#pragma once
// The ears of the scene. Every source is 2D (heard as if at the listener), so the listener's
// place does not matter; its volume scales everything that plays.
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
public:
    static inline float volume = 1.0f;  // 0..1, over every source
};

}  // namespace engine
