/*
 * Picks one current state per frame from a list sorted by priority in Awake. Update first falls
 * back to the lowest state if the current one may be left, then climbs the list through SetState
 * and updates the state it ends on. Awake and Reset set the current state directly, so neither
 * calls its Enter.
 */
#include "game/battle/StateMachine.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace game::idle {

void StateMachine::Awake() {
    std::vector<State*> found = GetComponentsInChildren<State>();
    std::stable_sort(found.begin(), found.end(),
                     [](State* a, State* b) { return a->Priority() < b->Priority(); });
    _states.assign(found.begin(), found.end());
    _currentState = _states.empty() ? engine::Ref<State>() : _states.front();
}

void StateMachine::SetState(State* newState) {
    if (!newState || newState == _currentState.get() || !Enabled) return;
    if (State* current = _currentState.get()) current->Exit();
    _currentState = newState;
    newState->Enter();
}

void StateMachine::Update() {
    if (!Enabled || _states.empty()) return;
    State* first = _states.front().get();
    State* current = _currentState.get();
    if (!current || current->CanExit()) SetState(first);
    // The current state is read again at each step because SetState may just have changed it. With
    // priorities 1, 2, 2, all enterable, the pass enters the second and then the third, where it
    // stays.
    for (const engine::Ref<State>& ref : _states) {
        State* state = ref.get();
        current = _currentState.get();
        if (!state) continue;
        if ((!current || state->Priority() >= current->Priority()) && state->CanEnter())
            SetState(state);
    }
    if (State* now = _currentState.get()) now->OnUpdate();
}

void StateMachine::FixedUpdate() {
    if (!Enabled) return;
    if (State* current = _currentState.get()) current->OnFixedUpdate();
}

void StateMachine::Reset() {
    _currentState = _states.empty() ? engine::Ref<State>() : _states.front();
    for (const engine::Ref<State>& state : _states)
        if (state) state->Reset();
}

}  // namespace game::idle
