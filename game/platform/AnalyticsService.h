#pragma once
#include <string>

#include "game/core/IService.h"

namespace game {

// Reports level starts and ends to the publisher SDK, with the level number and the play time.
class AnalyticsService : public IService {
public:
    void OnUpdate() override {}
    void DeInit() override {}

    void OnGameStarted();
    void OnGameCompleted();
    void OnGameFailed();
    void OnGameRestarted();

    // Game time (it advances with the time scale) since the level was reported as started.
    float levelDuration() const;

    bool didFail = false;
    float levelStartTime = 0.0f;
};

}  // namespace game
