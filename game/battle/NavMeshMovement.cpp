/*
 * Wraps the object's navigation agent: Init finds, configures and enables it, Stop disables it,
 * and the motion queries read it, giving zero when there is none.
 */
#include "game/battle/NavMeshMovement.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game::idle {

void NavMeshMovement::Init(float movementSpeed) {
    _isStopped = false;
    agent = GetComponent<engine::NavMeshAgent>();
    engine::NavMeshAgent* a = agent.get();
    if (!a) return;
    a->SetSpeed(movementSpeed);
    // The agent moves the object but leaves its rotation alone.
    a->SetUpdateRotation(false);
    a->SetEnabled(true);
}

void NavMeshMovement::Stop() {
    engine::NavMeshAgent* a = agent.get();
    // A missing or already disabled agent leaves the stopped flag as it was.
    if (!a || !a->enabled()) return;
    a->SetEnabled(false);
    _isStopped = true;
}

bool NavMeshMovement::NeedsPathNow() const {
    const engine::NavMeshAgent* a = agent.get();
    return a && !a->hasPath() && !a->pathPending();
}

// Standing still, or having no agent, counts as right.
bool NavMeshMovement::IsMovingRight() const { return Velocity().x >= 0.0f; }

glm::vec3 NavMeshMovement::Velocity() const {
    const engine::NavMeshAgent* a = agent.get();
    return a ? a->velocity() : glm::vec3(0.0f);
}

float NavMeshMovement::Speed() const { return glm::length(Velocity()); }

float NavMeshMovement::Radius() const {
    const engine::NavMeshAgent* a = agent.get();
    return a ? a->radius() : 0.0f;
}

bool NavMeshMovement::HasArrivedAtTargetPosition(float rangeToTarget) const {
    // The comparison is strict, so without the 0.01 minimum a range of 0 would fail even exactly
    // on the target.
    return glm::distance(transform().position(), _targetPosition) < std::max(rangeToTarget, 0.01f);
}

void NavMeshMovement::Run() { throw std::logic_error("NavMeshMovement.Run is not implemented."); }

}  // namespace game::idle
