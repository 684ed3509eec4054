/*
 * Turns level events into log lines and BrevikWrapper calls. OnGameStarted stamps levelStartTime
 * and the finishing events measure from it, so a start has to be reported first. didFail links a
 * failure to the restart that follows, so that one attempt is not reported as finished twice.
 */
#include "game/platform/AnalyticsService.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/ILevelProgress.h"
#include "game/core/Service.h"
#include "game/platform/BrevikWrapper.h"

namespace game {
namespace {
// Read afresh for each event, so a start and its finish carry the same number only while the level
// progress stays on that level.
std::string LevelNumber() { return std::to_string(Service::LevelProgress().CurrentLevelNo()); }
}  // namespace

float AnalyticsService::levelDuration() const { return engine::Time::time - levelStartTime; }

void AnalyticsService::OnGameStarted() {
    didFail = false;
    const std::string n = LevelNumber();
    engine::Debug::Log("on game started: " + n);
    BrevikWrapper::OnGameStarted(n, nullptr);
    levelStartTime = engine::Time::time;
}

void AnalyticsService::OnGameCompleted() {
    didFail = false;
    const std::string n = LevelNumber();
    engine::Debug::Log(fmt::format("on game completed: {}, Play time (s): {}", n, levelDuration()));
    // A level started at 12.0 and completed at 57.5 reports 45.5 seconds.
    BrevikWrapper::OnGameFinished(true, engine::Time::time - levelStartTime, n, nullptr);
}

void AnalyticsService::OnGameFailed() {
    didFail = true;
    const std::string n = LevelNumber();
    engine::Debug::Log(fmt::format("on game failed: {}, Play time (s): {}", n, levelDuration()));
    BrevikWrapper::OnGameFinished(false, engine::Time::time - levelStartTime, n, nullptr);
}

void AnalyticsService::OnGameRestarted() {
    // OnGameFailed has already sent the finish for this attempt. A restart without a failure goes
    // on and is reported as a loss.
    if (didFail) return;
    const std::string n = LevelNumber();
    engine::Debug::Log(fmt::format("on game restarted: {}, Play time (s): {}", n, levelDuration()));
    BrevikWrapper::OnGameFinished(false, engine::Time::time - levelStartTime, n, nullptr);
}

}  // namespace game
