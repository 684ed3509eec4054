#pragma once
// A camera pose the main camera can take: its transform's position and rotation, and its lens
// size. Of the virtual cameras that are enabled on active objects, the one with the highest
// priority (the latest enabled among equals) drives Camera::main() after every late update.
// CameraNoise on the same object shakes the pose.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

struct LensSettings {
    float OrthographicSize = 5.0f;
};

class VirtualCamera : public Component {
public:
    LensSettings Lens;
    int Priority = 10;

    // The virtual camera driving the main camera now, or null.
    static VirtualCamera* Live();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class VirtualCameraBrain;
    uint64_t enabledOrder_ = 0;
};

// Multi-channel noise on a virtual camera: a wobble of AmplitudeGain world units at
// FrequencyGain times its base rate.
class CameraNoise : public Component {
public:
    float AmplitudeGain = 0.0f;
    float FrequencyGain = 1.0f;

    // The offset at time t (seconds).
    glm::vec3 Offset(float t) const;
};

}  // namespace engine
