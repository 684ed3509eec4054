/*
 * Runs stored callbacks on each OnUpdate. The add methods fill a free slot, the remove methods
 * empty it, and OnUpdate walks the three lists in turn: update callbacks, delays, intervals. Slots
 * are emptied in place rather than erased, so removing a listener shifts no index during a walk,
 * and a use number drawn from one shared counter tells whether a slot was refilled meanwhile.
 */
#include "game/core/TimerService.h"

#include "engine/core/Time.h"

namespace game {
namespace {

// The returned reference holds only until the list next grows, so callers fill the slot at once.
template <typename Slot>
Slot& TakeSlot(std::vector<Slot>& list) {
    for (Slot& slot : list)
        if (slot.IsEmpty) return slot;
    return list.emplace_back();
}

// Use is left alone: only a fill changes it, which lets OnUpdate tell a slot that was merely
// cancelled from one that was refilled.
template <typename Slot>
void Cancel(std::vector<Slot>& list, const Callback<>& action) {
    for (Slot& slot : list) {
        if (!slot.IsEmpty && slot.Action == action) {
            slot.Action.Reset();
            slot.IsEmpty = true;
        }
    }
}

// Emptied slots keep their old id and may be flagged too; the next fill clears the flag.
template <typename Slot>
void SetPaused(std::vector<Slot>& list, const TimerService::Id& id, bool pause) {
    for (Slot& slot : list)
        if (slot.Id == id) slot.IsPaused = pause;
}

}  // namespace

void TimerService::AddUpdateListener(Callback<> action, Id id) {
    UpdateAction& slot = TakeSlot(_updateActions);
    slot.Id = std::move(id);
    slot.Action = std::move(action);
    slot.IsPaused = false;
    slot.IsEmpty = false;
    slot.Use = ++_nextUse;
}

// A delay of 0.05 with steps of 0.02 leaves 0.03, 0.01, then -0.01, so it runs on the third
// update.
void TimerService::AddDelayListener(Callback<> action, float delay, Id id) {
    DelayAction& slot = TakeSlot(_delayActions);
    slot.Id = std::move(id);
    slot.Action = std::move(action);
    slot.Time = delay;
    slot.IsPaused = false;
    slot.IsEmpty = false;
    slot.Use = ++_nextUse;
}

void TimerService::AddIntervalListener(Callback<> action, float interval, Id id) {
    IntervalAction& slot = TakeSlot(_intervalActions);
    slot.Id = std::move(id);
    slot.Action = std::move(action);
    slot.Time = interval;
    slot.Interval = interval;
    slot.IsPaused = false;
    slot.IsEmpty = false;
    slot.Use = ++_nextUse;
}

void TimerService::RemoveUpdateListener(const Callback<>& action) {
    Cancel(_updateActions, action);
}
void TimerService::RemoveDelayListener(const Callback<>& action) { Cancel(_delayActions, action); }
void TimerService::RemoveIntervalListener(const Callback<>& action) {
    Cancel(_intervalActions, action);
}

void TimerService::PauseUnpauseTimer(const Id& id, bool pause) {
    SetPaused(_updateActions, id, pause);
    SetPaused(_delayActions, id, pause);
    SetPaused(_intervalActions, id, pause);
}

void TimerService::OnUpdate() {
    // Callbacks may add slots (the lists may grow and move) and cancel or refill slots, so every
    // slot is reached by index afresh and its callback is copied before the call. Slots appended
    // during a pass wait for the next frame.
    const size_t updates = _updateActions.size();
    for (size_t i = 0; i < updates; ++i) {
        if (_updateActions[i].IsEmpty || _updateActions[i].IsPaused) continue;
        Callback<> action = _updateActions[i].Action;
        action();
    }

    const float step = engine::Time::deltaTime;

    // The size is read after the update callbacks have run, so a delay they add is already counted
    // down in this pass.
    const size_t delays = _delayActions.size();
    for (size_t i = 0; i < delays; ++i) {
        DelayAction& slot = _delayActions[i];
        // A paused slot is skipped before the subtraction, so its remaining time stands still.
        if (slot.IsEmpty || slot.IsPaused) continue;
        slot.Time -= step;
        if (slot.Time > 0) continue;
        const std::uint64_t use = slot.Use;
        Callback<> action = slot.Action;
        action();  // the slot stays occupied during its own call
        DelayAction& after = _delayActions[i];
        // A slot cancelled and refilled by the callback now holds someone else's delay.
        if (after.Use == use) {
            after.Action.Reset();
            after.IsEmpty = true;
        }
    }

    const size_t intervals = _intervalActions.size();
    for (size_t i = 0; i < intervals; ++i) {
        IntervalAction& slot = _intervalActions[i];
        if (slot.IsEmpty || slot.IsPaused) continue;
        slot.Time -= step;
        if (slot.Time > 0) continue;
        const std::uint64_t use = slot.Use;
        Callback<> action = slot.Action;
        action();
        IntervalAction& after = _intervalActions[i];
        // Adding the interval instead of resetting to it carries the overshoot over: with interval
        // 1 and steps of 0.3, the fourth step leaves -0.2 and the next wait is 0.8. A slot runs at
        // most once per update, so after a long step it catches up over the following ones.
        if (after.Use == use) after.Time += after.Interval;
    }
}

}  // namespace game
