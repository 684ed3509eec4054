/*
 * Steers a troop's navigation agent towards its actor's current target. Init supplies the actor;
 * StartMoving plans the first path, and FollowTarget replans through RecalculatePath once the
 * remembered target or its position no longer fits.
 */
#include "game/battle/AIMovement.h"

#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "game/battle/TroopActor.h"
#include "game/core/ConfigsData.h"
#include "game/flow/BoardConfig.h"

namespace game {

void AIMovement::Init(float movementSpeed, TroopActor& actor) {
    _actor = engine::Ref<TroopActor>(actor);
    Speed = movementSpeed;
    if (auto* agent = NavmeshAgent.get()) agent->SetSpeed(movementSpeed);
}

void AIMovement::StartMoving() {
    // Enabled first, because RecalculatePath returns early for an agent that is not active.
    if (auto* agent = NavmeshAgent.get()) agent->SetEnabled(true);
    RecalculatePath();
}

void AIMovement::StopMoving() {
    if (auto* agent = NavmeshAgent.get()) agent->SetEnabled(false);
}

void AIMovement::RecalculatePath() {
    engine::NavMeshAgent* agent = NavmeshAgent.get();
    TroopActor* actor = _actor.get();
    // Returning here leaves the remembered target and position as they were, so while a path is
    // pending a later FollowTarget still sees the change and tries again.
    if (!agent || !actor || !agent->isActiveAndEnabled() || agent->pathPending()) return;
    IDamageReceiver* target = actor->Target();
    if (!target) return;
    const glm::vec3 at = target->Transform().position();
    _pathTarget = &target->Transform();
    _pathTargetPosition = at;
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(at, hit, 2.0f, engine::NavMesh::AllAreas))
        agent->SetDestination(hit.position);
}

void AIMovement::FollowTarget() {
    TroopActor* actor = _actor.get();
    IDamageReceiver* target = actor ? actor->Target() : nullptr;
    if (!target) return;
    // Planning a path is the crowd's dearest work: a target that has stayed within a fraction of
    // a cell of where the path leads keeps the path.
    const auto config = ConfigsData::Board();
    const float radius = config ? config->HexaRadius : 1.0f;
    const float keep = kRepathFraction * radius;
    const glm::vec3 d = target->Transform().position() - _pathTargetPosition;
    // Squared distances avoid a root, and height is ignored. With a radius of 1, keep is 0.25: a
    // shift of 0.2 in x and 0.1 in z gives 0.05 against 0.0625, so the path stays.
    if (_pathTarget.get() == &target->Transform() && d.x * d.x + d.z * d.z <= keep * keep) return;
    RecalculatePath();
}

glm::vec3 AIMovement::Velocity() const {
    const engine::NavMeshAgent* agent = NavmeshAgent.get();
    return agent && agent->isActiveAndEnabled() ? agent->velocity() : glm::vec3(0.0f);
}

}  // namespace game
