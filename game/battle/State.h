#pragma once
// The states of the priority state machine (StateMachine). A state says whether it may be entered
// and left; the machine moves to the last enterable state of the highest priority every frame.
// The game's troops do not use it: they run their own IDLE / CHASE / ATTACK steps.
#include "engine/core/Component.h"

namespace game::idle {

class State : public engine::Component {
public:
    State() { _priority = 1; }

    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }

    virtual bool CanEnter() { return true; }
    virtual bool CanExit() { return true; }
    virtual void Enter() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void Exit() {}
    virtual void Reset() {}

protected:
    int _priority = 1;
};

class IdleState : public State {};
class ChaseTargetState : public State {};
class DefaultAttackState : public State {};
class PathFollowingState : public State {};

}  // namespace game::idle
