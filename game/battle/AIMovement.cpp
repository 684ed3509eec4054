#include "game/battle/AIMovement.h"

#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "game/battle/TroopActor.h"

namespace game {

void AIMovement::Init(float movementSpeed, TroopActor& actor) {
    _actor = engine::Ref<TroopActor>(actor);
    Speed = movementSpeed;
    if (auto* agent = NavmeshAgent.get()) agent->SetSpeed(movementSpeed);
}

void AIMovement::StartMoving() {
    if (auto* agent = NavmeshAgent.get()) agent->SetEnabled(true);
    RecalculatePath();
}

void AIMovement::StopMoving() {
    if (auto* agent = NavmeshAgent.get()) agent->SetEnabled(false);
}

void AIMovement::RecalculatePath() {
    engine::NavMeshAgent* agent = NavmeshAgent.get();
    TroopActor* actor = _actor.get();
    if (!agent || !actor || !agent->isActiveAndEnabled() || agent->pathPending()) return;
    IDamageReceiver* target = actor->Target();
    if (!target) return;
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(target->Transform().position(), hit, 2.0f,
                                        engine::NavMesh::AllAreas))
        agent->SetDestination(hit.position);
}

glm::vec3 AIMovement::Velocity() const {
    const engine::NavMeshAgent* agent = NavmeshAgent.get();
    return agent && agent->isActiveAndEnabled() ? agent->velocity() : glm::vec3(0.0f);
}

}  // namespace game
