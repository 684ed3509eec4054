#pragma once
// Prioritised requests for the engine's time scale: the highest priority wins, the earliest
// among equals. The fixed physics step is scaled along. The service compares with the last scale
// it applied, not with the engine's, so a scale written directly by other code (the game's pause)
// stays in force while the wanted scale does not change.
#include <map>
#include <optional>

#include "game/core/IService.h"

namespace game {

class TimeScaleService : public IService {
public:
    enum class Priority { None = 0, Default = 10, GamePause = 10000 };

    struct TimeScaleRequest {
        float TimeScale = 1;
        TimeScaleService::Priority Priority = Priority::None;
        int Token = 0;
    };

    static constexpr float MinFixedDeltaTime = 0.002f;

    TimeScaleService();

    int AddRequest(float timeScale, Priority priority);
    void RemoveRequest(int token);
    void UpdateRequest(int token, float timeScale);

    void OnUpdate() override;
    void DeInit() override;

    std::optional<int> CurrentToken() const { return _currentToken; }
    float CurrentTimeScale() const { return _currentTimeScale; }

    // The engine's approximate float comparison.
    static bool Approximately(float a, float b);

private:
    void RestoreDefaults() const;

    float _defaultTimeScale;
    float _defaultFixedDeltaTime;
    int _nextToken = 1;
    std::optional<int> _currentToken;
    float _currentTimeScale;
    std::map<int, TimeScaleRequest> _requests;  // by token: the order they were added
};

}  // namespace game
