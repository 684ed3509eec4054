/*
 * Checks changes to the time scale and puts the clock back to its starting values.
 */
#include "engine/core/Time.h"

#include "engine/core/Log.h"

namespace engine {

void Time::SetTimeScale(float value) {
    // The negated comparison also refuses NaN, which "value < 0" would let through.
    if (!(value >= 0.0f)) {
        Debug::LogError("Time.timeScale is out of range. Needs to be between 0 and 100.");
        return;
    }
    timeScale_ = value > 100.0f ? 100.0f : value;
}

void Time::Reset() {
    deltaTime = unscaledDeltaTime = time = unscaledTime = 0.0f;
    timeAsDouble = unscaledTimeAsDouble = 0.0;
    fixedDeltaTime = 0.02f;
    fixedTime = 0.0f;
    maximumDeltaTime = 1.0f / 3.0f;
    frameCount = 0;
    inFixedTimeStep = false;
    timeScale_ = 1.0f;
}

}  // namespace engine
