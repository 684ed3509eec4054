#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/battle/MovementBase.h"

namespace game::idle {

// Movement over the navigation mesh through the object's agent.
class NavMeshMovement : public MovementBase {
public:
    bool IsStopped() const override { return _isStopped; }
    void SetIsStopped(bool stopped) override { _isStopped = stopped; }
    // Moving right while the agent's velocity has no leftward part.
    bool IsMovingRight() const override;
    glm::vec3 Velocity() const override;
    float Speed() const override;
    float Radius() const override;
    // Disables an enabled agent and marks the movement stopped.
    void Stop() override;
    void Init(float movementSpeed) override;
    // True when the agent has no path and none is being planned.
    bool NeedsPathNow() const override;
    // Not written yet: raises std::logic_error.
    void Run() override;

    void GoTowardsPosition(const glm::vec3& position) { _targetPosition = position; }
    // Whether the object is within the range (at least 0.01) of the position last given.
    bool HasArrivedAtTargetPosition(float rangeToTarget) const;

    engine::Ref<engine::NavMeshAgent> agent;

private:
    bool _isStopped = true;
    glm::vec3 _targetPosition{0.0f};
};

}  // namespace game::idle
