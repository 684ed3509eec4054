#pragma once
// Callbacks on game (scaled) time: every frame, once after a delay, or at an interval. Each kind
// keeps a list of slots; a slot stays in its list for the life of the service and an emptied
// slot is reused by the next add to that list.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/Callback.h"
#include "game/core/IService.h"

namespace game {

class TimerService : public IService {
public:
    using Id = std::optional<std::string>;

    struct UpdateAction {
        bool IsEmpty = true;
        TimerService::Id Id;
        Callback<> Action;
        bool IsPaused = false;
        std::uint64_t Use = 0;  // grows on every fill: tells a refilled slot from the one that ran
    };
    struct DelayAction {
        bool IsEmpty = true;
        TimerService::Id Id;
        Callback<> Action;
        float Time = 0;  // seconds left
        bool IsPaused = false;
        std::uint64_t Use = 0;
    };
    struct IntervalAction {
        bool IsEmpty = true;
        TimerService::Id Id;
        Callback<> Action;
        float Time = 0;      // seconds to the next call
        float Interval = 0;  // seconds between calls
        bool IsPaused = false;
        std::uint64_t Use = 0;
    };

    void AddUpdateListener(Callback<> action, Id id = std::nullopt);
    // Runs once, delay seconds of game time from now (at the earliest on the next update).
    void AddDelayListener(Callback<> action, float delay, Id id = std::nullopt);
    // Runs every interval seconds of game time, the first time interval seconds from now.
    void AddIntervalListener(Callback<> action, float interval, Id id = std::nullopt);

    // Cancel every slot of that list whose callback equals action.
    void RemoveUpdateListener(const Callback<>& action);
    void RemoveDelayListener(const Callback<>& action);
    void RemoveIntervalListener(const Callback<>& action);

    // Every slot of the three lists with exactly this id (none: the slots added without one).
    void PauseTimer(const Id& id) { PauseUnpauseTimer(id, true); }
    void UnpauseTimer(const Id& id) { PauseUnpauseTimer(id, false); }

    void OnUpdate() override;
    void DeInit() override { _updateActions.clear(); }

    const std::vector<UpdateAction>& UpdateActions() const { return _updateActions; }
    const std::vector<DelayAction>& DelayActions() const { return _delayActions; }
    const std::vector<IntervalAction>& IntervalActions() const { return _intervalActions; }

private:
    void PauseUnpauseTimer(const Id& id, bool pause);

    std::vector<UpdateAction> _updateActions;
    std::vector<DelayAction> _delayActions;
    std::vector<IntervalAction> _intervalActions;
    std::uint64_t _nextUse = 0;
};

}  // namespace game
