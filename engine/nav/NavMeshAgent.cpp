/*
 * Holds a walker's settings and destination, and turns them into requests to the Detour crowd
 * owned by NavigationSystem. crowdIndex_ links the two: it is negative while the agent is off the
 * mesh, and the methods here test it before they touch the crowd. Setters only mark the parameters
 * as changed, whereas destination and stop calls reach the crowd at once. NavigationSystem's tick
 * then moves the transform and sets arrived_, after which the path queries answer from the stored
 * flags.
 */
#include "engine/nav/NavMeshAgent.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include "engine/core/GameObject.h"
#include "engine/nav/NavigationSystem.h"

namespace engine {
namespace {
const glm::vec3 kTargetExtents{2.0f, 2.0f, 2.0f};
}  // namespace

void NavMeshAgent::OnEnable() { NavigationSystem::Current().Register(*this); }

void NavMeshAgent::OnDisable() {
    // The application may already be gone during shutdown, so this looks the system up without
    // requiring one.
    if (auto* nav = NavigationSystem::Find()) nav->Unregister(*this);
}

void NavMeshAgent::SetSpeed(float v) {
    speed_ = v < 0.0f ? 0.0f : v;
    // The crowd keeps its own copy of the parameters; the next tick hands over the new ones.
    MarkParamsDirty();
}
void NavMeshAgent::SetAcceleration(float v) {
    acceleration_ = v < 0.0f ? 0.0f : v;
    MarkParamsDirty();
}
void NavMeshAgent::SetRadius(float v) {
    radius_ = v < 0.0f ? 0.0f : v;
    MarkParamsDirty();
}
void NavMeshAgent::SetHeight(float v) {
    height_ = v < 0.01f ? 0.01f : v;
    MarkParamsDirty();
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    auto* nav = NavigationSystem::Find();
    glm::vec3 nearest;
    if (!nav || crowdIndex_ < 0 || !nav->FindNearest(target, kTargetExtents, nearest)) return false;
    // The raw target is kept, not the mesh point, so that a rebuilt mesh can be searched again for
    // the point nearest to it.
    destination_ = target;
    hasDestination_ = true;
    arrived_ = false;
    // A stopped agent only remembers the target; SetIsStopped(false) requests it later.
    if (!isStopped_) RequestTarget();
    return true;
}

void NavMeshAgent::RequestTarget() {
    auto* nav = NavigationSystem::Find();
    glm::vec3 nearest;
    const dtPolyRef ref = nav ? nav->FindNearest(destination_, kTargetExtents, nearest) : 0;
    if (!ref || crowdIndex_ < 0) return;
    nav->crowd()->requestMoveTarget(crowdIndex_, ref, &nearest.x);
}

void NavMeshAgent::StopMotion() {
    auto* nav = NavigationSystem::Find();
    if (!nav || crowdIndex_ < 0) return;
    nav->crowd()->resetMoveTarget(crowdIndex_);
    dtCrowdAgent* ag = nav->crowd()->getEditableAgent(crowdIndex_);
    // Clearing the velocities halts the agent at once. Otherwise it would brake at its
    // acceleration: from speed 3.5 at 8 units per second squared, that takes about 0.44 seconds.
    dtVset(ag->vel, 0, 0, 0);
    dtVset(ag->nvel, 0, 0, 0);
    dtVset(ag->dvel, 0, 0, 0);
}

void NavMeshAgent::ResetPath() {
    hasDestination_ = false;
    arrived_ = false;
    StopMotion();
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    if (stopped == isStopped_) return;
    isStopped_ = stopped;
    // Arrival ends the trip, so resuming an arrived agent requests nothing.
    if (stopped) StopMotion();
    else if (hasDestination_ && !arrived_) RequestTarget();
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    auto* nav = NavigationSystem::Find();
    glm::vec3 nearest;
    // A disabled agent is refused because Place would put it into the crowd although it is not
    // registered.
    if (!nav || !isActiveAndEnabled() || !nav->FindNearest(position, kTargetExtents, nearest))
        return false;
    // The transform must move first: Place reads the agent's position from it.
    transform().SetPosition(nearest);
    nav->Place(*this);
    return crowdIndex_ >= 0;
}

bool NavMeshAgent::hasPath() const {
    if (!hasDestination_ || crowdIndex_ < 0) return false;
    // StopMotion dropped the crowd's target on arrival, so its state can no longer show that there
    // was a path.
    if (arrived_) return true;
    // A crowd index of zero or more implies a live system with a crowd: both the system's
    // destructor and SetMesh reset the index to -1.
    const dtCrowdAgent* ag = NavigationSystem::Find()->crowd()->getAgent(crowdIndex_);
    return ag->targetState == DT_CROWDAGENT_TARGET_VALID;
}

bool NavMeshAgent::pathPending() const {
    if (!hasDestination_ || crowdIndex_ < 0 || arrived_ || isStopped_) return false;
    const dtCrowdAgent* ag = NavigationSystem::Find()->crowd()->getAgent(crowdIndex_);
    return ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

NavMeshPathStatus NavMeshAgent::pathStatus() const {
    if (!hasPath()) return NavMeshPathStatus::PathInvalid;
    const bool partial = arrived_
                             ? arrivedPartial_
                             : NavigationSystem::Find()->crowd()->getAgent(crowdIndex_)->partial;
    return partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath()) return 0.0f;
    const dtCrowdAgent* ag = NavigationSystem::Find()->crowd()->getAgent(crowdIndex_);
    // After arrival the crowd follows no corners, so this measures the straight line to the mesh
    // point nearest the destination.
    if (arrived_) {
        glm::vec3 nearest;
        if (!NavigationSystem::Find()->FindNearest(destination_, kTargetExtents, nearest))
            return 0.0f;
        return dtVdist(ag->npos, &nearest.x);
    }
    bool reachesEnd = false;
    return NavigationSystem::Find()->RemainingDistance(*this, reachesEnd);
}

glm::vec3 NavMeshAgent::velocity() const {
    if (crowdIndex_ < 0) return glm::vec3(0.0f);
    const dtCrowdAgent* ag = NavigationSystem::Find()->crowd()->getAgent(crowdIndex_);
    return {ag->vel[0], ag->vel[1], ag->vel[2]};
}

}  // namespace engine
