#include "engine/nav/NavigationSystem.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"

namespace engine {
namespace {

constexpr int kMaxPathPolys = 256;
constexpr float kMaxAgentRadius = 2.0f;
// The crowd files its agents in a grid of cells three times this wide and hands each agent the
// first 32 it finds in the cells its neighbour search overlaps. Troops are 0.22 across a cell of 1:
// cells of 1.8 hold a handful each, where cells sized for the largest agent (6) held a crowd and
// cut the list off before the nearest were found. Larger agents still file into every cell they
// cover.
constexpr float kCrowdCellRadius = 0.6f;
// How far a point may be from the mesh to count as on it, for agents and path ends.
const glm::vec3 kPlacementExtents{2.0f, 2.0f, 2.0f};

glm::vec3 ToVec(const float* v) { return {v[0], v[1], v[2]}; }

dtCrowdAgentParams ParamsOf(const NavMeshAgent& a, NavMeshAgent* self) {
    dtCrowdAgentParams p{};
    p.radius = std::min(a.radius(), kMaxAgentRadius);
    p.height = a.height();
    p.maxAcceleration = a.acceleration();
    p.maxSpeed = a.speed();
    // Neighbours are looked for (and kept apart) within a troop and a half: walkers only need to
    // make room for those about to touch them.
    p.collisionQueryRange = p.radius * 7.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    // Walkers keep apart by separation alone: the velocity sampling of obstacle avoidance cost
    // more than the rest of the crowd together, and a troop that fights leaves the crowd, so
    // walkers rarely meet head on; a stronger push keeps a front line from bunching. Paths are
    // straightened through the corridor's topology (the crowd takes one walker a step, once half
    // a second has passed since its last) rather than by a raycast per walker and step; the walls
    // keep them round the holes either way.
    p.separationWeight = 4.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    p.userData = self;
    return p;
}

}  // namespace

void NavigationSystem::CrowdDeleter::operator()(dtCrowd* c) const { dtFreeCrowd(c); }
void NavigationSystem::QueryDeleter::operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }

NavigationSystem::NavigationSystem(Application& app)
    : app_(app), filter_(std::make_unique<dtQueryFilter>()) {
    agents_.reserve(MaxAgents);
    hook_ = app_.AddStageCallback(
        Stage::Update, [this] { Tick(Time::deltaTime); }, StageOrder::Navigation);
}

NavigationSystem::~NavigationSystem() {
    app_.RemoveStageCallback(Stage::Update, hook_);
    // Agents can outlive the system; with a negative index their methods return before they reach
    // for the crowd.
    for (NavMeshAgent* a : agents_) a->crowdIndex_ = -1;
}

NavigationSystem& NavigationSystem::Current() {
    return Application::Current().GetExtension<NavigationSystem>();
}

// Answers null without an application, so teardown code can call it where Current would need one.
NavigationSystem* NavigationSystem::Find() {
    return Application::HasCurrent() ? Application::Current().FindExtension<NavigationSystem>()
                                     : nullptr;
}

const dtQueryFilter& NavigationSystem::filter() const { return *filter_; }

void NavigationSystem::SetMesh(DetourMesh mesh, const void* owner) {
    // The crowd and the query point into the old mesh: they go first.
    for (NavMeshAgent* a : agents_) a->crowdIndex_ = -1;
    crowd_.reset();
    query_.reset();
    mesh_ = std::move(mesh);
    owner_ = mesh_ ? owner : nullptr;
    if (!mesh_) return;

    query_.reset(dtAllocNavMeshQuery());
    crowd_.reset(dtAllocCrowd());
    if (!query_ || dtStatusFailed(query_->init(mesh_.get(), 2048)) || !crowd_ ||
        !crowd_->init(MaxAgents, kCrowdCellRadius, mesh_.get())) {
        Debug::LogError("NavigationSystem: could not set up queries on the new navigation mesh");
        crowd_.reset();
        query_.reset();
        mesh_.reset();
        owner_ = nullptr;
        return;
    }
    for (NavMeshAgent* a : agents_) Place(*a);
}

void NavigationSystem::ClearMesh(const void* owner) {
    if (mesh_ && owner_ == owner) SetMesh(nullptr, nullptr);
}

uint64_t NavigationSystem::FindNearest(const glm::vec3& point, const glm::vec3& halfExtents,
                                       glm::vec3& nearest) const {
    if (!query_) return 0;
    dtPolyRef ref = 0;
    float out[3];
    // The search can succeed and still find no polygon in the box, so the reference is tested as
    // well. `nearest` is left untouched on failure.
    if (dtStatusFailed(
            query_->findNearestPoly(&point.x, &halfExtents.x, filter_.get(), &ref, out)) ||
        !ref)
        return 0;
    nearest = ToVec(out);
    return ref;
}

bool NavigationSystem::SamplePosition(const glm::vec3& source, NavMeshHit& hit,
                                      float maxDistance) const {
    hit = NavMeshHit{};
    // Written as a negated comparison so that NaN is refused along with negative distances.
    if (!query_ || !(maxDistance >= 0.0f)) return false;
    glm::vec3 nearest;
    if (!FindNearest(source, glm::vec3(maxDistance), nearest)) return false;
    const float d = glm::distance(source, nearest);
    // The search covers a box, whose corners lie farther out than maxDistance. With a limit of 1,
    // a point offset by 0.9 in both x and z is 1.27 away and is rejected.
    if (d > maxDistance) return false;
    hit.position = nearest;
    hit.distance = d;
    hit.hit = true;
    return true;
}

bool NavigationSystem::CalculatePath(const glm::vec3& from, const glm::vec3& to,
                                     NavMeshPath& path) const {
    path.status = NavMeshPathStatus::PathInvalid;
    path.corners.clear();
    glm::vec3 start, end;
    const dtPolyRef startRef = FindNearest(from, kPlacementExtents, start);
    const dtPolyRef endRef = FindNearest(to, kPlacementExtents, end);
    if (!startRef || !endRef) return false;

    dtPolyRef polys[kMaxPathPolys];
    int npolys = 0;
    const dtStatus status = query_->findPath(startRef, endRef, &start.x, &end.x, filter_.get(),
                                             polys, &npolys, kMaxPathPolys);
    if (dtStatusFailed(status) || npolys == 0) return false;
    // A path that does not end in the target's polygon counts as partial too, for instance when
    // the 256 polygon buffer cuts it short.
    const bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[npolys - 1] != endRef;
    if (partial) {
        float closest[3];
        if (dtStatusFailed(query_->closestPointOnPoly(polys[npolys - 1], &end.x, closest, nullptr)))
            return false;
        // The end moves to the closest point of the last polygon reached, so the final corner is a
        // place the path really leads to.
        end = ToVec(closest);
    }
    // Three floats per corner, for as many corners as polygons allowed.
    float straight[kMaxPathPolys * 3];
    int ncorners = 0;
    if (dtStatusFailed(query_->findStraightPath(&start.x, &end.x, polys, npolys, straight, nullptr,
                                                nullptr, &ncorners, kMaxPathPolys)) ||
        ncorners == 0)
        return false;
    path.corners.reserve(static_cast<size_t>(ncorners));
    for (int i = 0; i < ncorners; ++i) path.corners.push_back(ToVec(&straight[i * 3]));
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

void NavigationSystem::Register(NavMeshAgent& agent) {
    // Registering twice must not list the agent twice, but it still places it again.
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end())
        agents_.push_back(&agent);
    Place(agent);
}

void NavigationSystem::Unregister(NavMeshAgent& agent) {
    // Leaves the crowd before the list, so no crowd slot keeps steering an agent that is gone.
    RemoveFromCrowd(agent);
    std::erase(agents_, &agent);
}

void NavigationSystem::RemoveFromCrowd(NavMeshAgent& agent) {
    if (crowd_ && agent.crowdIndex_ >= 0) crowd_->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
}

void NavigationSystem::Place(NavMeshAgent& agent) {
    RemoveFromCrowd(agent);
    const glm::vec3 at = agent.transform().position();
    // Recorded even when placing fails below. An agent off the mesh is therefore not tried again
    // every frame, only once it moves or a new mesh arrives.
    agent.lastPosition_ = at;
    agent.paramsDirty_ = false;
    glm::vec3 nearest;
    if (!crowd_ || !FindNearest(at, kPlacementExtents, nearest)) return;
    const dtCrowdAgentParams params = ParamsOf(agent, &agent);
    // The crowd starts at the nearest mesh point; the transform itself follows at the end of the
    // next tick.
    agent.crowdIndex_ = crowd_->addAgent(&nearest.x, &params);
    if (agent.crowdIndex_ < 0) {
        Debug::LogWarning("NavigationSystem: the crowd is full; an agent stays off the mesh");
        return;
    }
    // A fresh crowd agent has no target, so an unfinished trip has to be requested again.
    if (agent.hasDestination_ && !agent.arrived_ && !agent.isStopped_) agent.RequestTarget();
}

float NavigationSystem::RemainingDistance(const NavMeshAgent& agent, bool& reachesEnd) const {
    reachesEnd = false;
    if (!crowd_ || agent.crowdIndex_ < 0) return 0.0f;
    const dtCrowdAgent& ag = *crowd_->getAgent(agent.crowdIndex_);
    float sum = 0.0f;
    const float* from = ag.npos;
    // Adds up the legs from the agent through its upcoming corners: from (0,0,0) by (3,0,0) to
    // (3,0,4) gives 3 + 4 = 7.
    for (int i = 0; i < ag.ncorners; ++i) {
        sum += dtVdist(from, &ag.cornerVerts[i * 3]);
        from = &ag.cornerVerts[i * 3];
    }
    reachesEnd = ag.ncorners == 0 || (ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END);
    // The crowd keeps just the next few corners. When the path's end is not among them, the rest
    // is taken as a straight line to the target, so the sum may be too short.
    if (!reachesEnd) sum += dtVdist(from, ag.corridor.getTarget());
    return sum;
}

int NavigationSystem::crowdAgentCount() const {
    int n = 0;
    // getAgentCount is the size of the crowd's pool, free slots included, so the active ones are
    // counted.
    if (crowd_)
        for (int i = 0; i < crowd_->getAgentCount(); ++i) n += crowd_->getAgent(i)->active ? 1 : 0;
    return n;
}

void NavigationSystem::Tick(float deltaTime) {
    if (!crowd_ || agents_.empty()) return;
    // By index: moving an object may run code that enables or disables agents.
    for (size_t i = 0; i < agents_.size(); ++i) {
        NavMeshAgent* a = agents_[i];
        const glm::vec3 p = a->transform().position();
        const glm::vec3 moved = p - a->lastPosition_;
        // Compares squared lengths: a shift of more than 0.0001 units counts as a move from
        // outside. Place also passes on the current parameters, so the other branch is not needed
        // then.
        if (glm::dot(moved, moved) > 1e-8f) {
            Place(*a);  // someone moved the object: the agent goes with it
        } else if (a->paramsDirty_ && a->crowdIndex_ >= 0) {
            const dtCrowdAgentParams params = ParamsOf(*a, a);
            crowd_->updateAgentParameters(a->crowdIndex_, &params);
            a->paramsDirty_ = false;
        }
    }
    // With no time passing, agents are still placed and updated above but do not advance.
    if (deltaTime > 0.0f) crowd_->update(deltaTime, nullptr);

    for (size_t i = 0; i < agents_.size(); ++i) {
        NavMeshAgent* a = agents_[i];
        if (a->crowdIndex_ < 0) continue;
        dtCrowdAgent* ag = crowd_->getEditableAgent(a->crowdIndex_);
        if (a->hasDestination_ && !a->arrived_ && !a->isStopped_ &&
            ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
            bool reachesEnd = false;
            const float remaining = RemainingDistance(*a, reachesEnd);
            // Both conditions matter: the corners in view may end nearby while the path goes on.
            // The 0.01 floor lets an agent with stopping distance 0 arrive despite rounding.
            if (reachesEnd && remaining <= std::max(a->stoppingDistance_, 0.01f)) {
                a->arrived_ = true;
                // Saved on the agent because a later Place gives it a new crowd agent that knows
                // nothing of this path.
                a->arrivedPartial_ = ag->partial;
                a->StopMotion();
            }
        }
        Transform& t = a->transform();
        t.SetPosition(ToVec(ag->npos));
        // Read back from the transform, so the next tick compares with what it really reports and
        // does not mistake rounding for a move.
        a->lastPosition_ = t.position();
        const float speed2 = ag->vel[0] * ag->vel[0] + ag->vel[2] * ag->vel[2];
        // Below about 0.01 units per second the direction is mostly noise, so the heading is kept.
        if (a->updateRotation_ && speed2 > 1e-4f && deltaTime > 0.0f) {
            const glm::vec3 e = t.eulerAngles();
            // Yaw is measured from +z towards +x: a velocity along +x gives 90 degrees.
            const float want = glm::degrees(std::atan2(ag->vel[0], ag->vel[2]));
            // Picks the shorter way round: from -170 to 170 the difference of 340 becomes -20.
            float delta = std::remainder(want - e.y, 360.0f);
            const float step = a->angularSpeed_ * deltaTime;
            // Limits the turn for this frame: 120 degrees per second over 0.05 seconds allows 6
            // degrees, so a turn of -20 starts with -6.
            delta = std::clamp(delta, -step, step);
            t.SetEulerAngles({e.x, e.y + delta, e.z});
        }
    }
}

}  // namespace engine
