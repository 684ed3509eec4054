/*
 * Picks one winning request and applies its scale to the engine. Adding, updating and removing
 * change the books and the current token; the scale itself is written in OnUpdate, except that
 * removing the last eligible request and DeInit put the defaults back at once. The defaults are
 * whatever the engine had at construction.
 */
#include "game/core/TimeScaleService.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {

TimeScaleService::TimeScaleService()
    : _defaultTimeScale(engine::Time::timeScale()),
      _defaultFixedDeltaTime(engine::Time::fixedDeltaTime),
      _currentTimeScale(_defaultTimeScale) {}

bool TimeScaleService::Approximately(float a, float b) {
    // Relative to the larger magnitude, with a floor of a few of the smallest normal floats.
    const float floor = std::numeric_limits<float>::min() * 8.0f;
    // The floor makes 0 equal 0: the relative part is then 0 and the strict comparison would fail.
    // Against 0, 0.00001 still counts as different, its tolerance being about 1e-11.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), floor);
}

int TimeScaleService::AddRequest(float timeScale, Priority priority) {
    const int token = _nextToken++;
    _requests[token] = TimeScaleRequest{timeScale, priority, token};
    if (!_currentToken || priority > _requests.at(*_currentToken).Priority) _currentToken = token;
    return token;
}

void TimeScaleService::RemoveRequest(int token) {
    if (_requests.erase(token) == 0) return;
    if (_currentToken != token) return;
    _currentToken.reset();
    // The map runs in token order and the test below is strict, so the earliest of equal
    // priorities wins.
    for (const auto& [t, request] : _requests) {
        if (request.Priority <= Priority::None) continue;
        if (!_currentToken || request.Priority > _requests.at(*_currentToken).Priority)
            _currentToken = t;
    }
    if (!_currentToken) RestoreDefaults();
}

void TimeScaleService::UpdateRequest(int token, float timeScale) {
    auto it = _requests.find(token);
    if (it == _requests.end()) {
        engine::Debug::LogError("Try to update key that doesn't exist");
        return;
    }
    it->second.TimeScale = timeScale;
}

void TimeScaleService::OnUpdate() {
    const float wanted = _currentToken ? _requests.at(*_currentToken).TimeScale : _defaultTimeScale;
    if (Approximately(wanted, _currentTimeScale)) return;
    _currentTimeScale = wanted;
    engine::Time::SetTimeScale(Approximately(wanted, 0.0f) ? 0.0f : wanted);
    // Slow motion shortens the physics step down to a minimum: with a default of 0.02, scale 0.5
    // gives 0.01, while 0.05 or 0 gives 0.002.
    engine::Time::fixedDeltaTime = std::max(_defaultFixedDeltaTime * wanted, MinFixedDeltaTime);
}

void TimeScaleService::DeInit() {
    RestoreDefaults();
    _requests.clear();
    _currentToken.reset();
}

void TimeScaleService::RestoreDefaults() const {
    engine::Time::SetTimeScale(_defaultTimeScale);
    engine::Time::fixedDeltaTime = _defaultFixedDeltaTime;
}

}  // namespace game
