#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/battle/State.h"

namespace game::idle {

// Drives the State components of its object and its children, ordered by priority (lowest
// first, equal priorities in the order found). Does nothing until enabled, and nothing at all
// without states.
class StateMachine : public engine::Component {
public:
    // Back to the first state, without leaving or entering; every state is reset.
    void Reset();
    // Leaves the current state and enters `newState`; nothing for null, the current state, or
    // while disabled.
    void SetState(State* newState);

    bool Enabled = false;

    State* CurrentState() const { return _currentState.get(); }
    const std::vector<engine::Ref<State>>& States() const { return _states; }

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    engine::Ref<State> _currentState;
    std::vector<engine::Ref<State>> _states;
};

}  // namespace game::idle
