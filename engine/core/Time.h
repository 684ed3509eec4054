#pragma once
// Frame time, as the game reads it. The application fills it every frame.
#include "engine/core/Screen.h"

namespace engine {

struct Time {
    static inline float deltaTime = 0.0f;  // scaled
    static inline float unscaledDeltaTime = 0.0f;
    static inline float time = 0.0f;  // scaled seconds since start
    static inline float unscaledTime = 0.0f;
    static inline double timeAsDouble = 0.0;
    static inline double unscaledTimeAsDouble = 0.0;
    static inline float fixedDeltaTime = 0.02f;
    static inline float fixedTime = 0.0f;
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    static inline int frameCount = 0;
    static inline bool inFixedTimeStep = false;

    static float timeScale() { return timeScale_; }
    // Negative scales are refused (the game never asks for them); 0 pauses scaled time.
    static void SetTimeScale(float value);

    static void Reset();

private:
    static inline float timeScale_ = 1.0f;
};

}  // namespace engine
