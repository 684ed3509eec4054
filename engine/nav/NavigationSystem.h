#pragma once
// The navigation state of the running application: the mesh in use, its query object and the
// crowd that moves every enabled NavMeshAgent. The crowd runs at Stage::Update, after the
// components' Update (so destinations set this frame are seen) and before LateUpdate (so
// followers see this frame's positions), on the scaled frame delta.
//
// When the mesh is replaced (a surface rebuilt), every agent is put back on the new mesh at its
// current position and keeps its destination; an agent that is no longer near the mesh waits off
// the mesh until it is warped or the mesh comes back under it.
#include <cstddef>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Application.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshPath.h"

class dtNavMeshQuery;
class dtCrowd;
class dtQueryFilter;

namespace engine {

class NavMeshAgent;

class NavigationSystem : public ApplicationExtension {
public:
    static constexpr int MaxAgents = 512;

    explicit NavigationSystem(Application& app);
    ~NavigationSystem() override;

    static NavigationSystem& Current();
    // The running application's system, or null when navigation was never used.
    static NavigationSystem* Find();

    bool hasMesh() const { return mesh_ != nullptr; }
    // Makes `mesh` the mesh in use for `owner` (null clears it).
    void SetMesh(DetourMesh mesh, const void* owner);
    // Drops the mesh if `owner` set it.
    void ClearMesh(const void* owner);

    bool SamplePosition(const glm::vec3& source, NavMeshHit& hit, float maxDistance) const;
    bool CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path) const;
    // The nearest mesh point within a box of the given half extents; answers its polygon (0: none).
    uint64_t FindNearest(const glm::vec3& point, const glm::vec3& halfExtents,
                         glm::vec3& nearest) const;

    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    // Puts the agent into the crowd at its transform's position (out first when it is in).
    void Place(NavMeshAgent& agent);
    // Distance along the agent's next corners, plus the straight rest to its path's end when the
    // corners do not reach it yet (`reachesEnd` tells which).
    float RemainingDistance(const NavMeshAgent& agent, bool& reachesEnd) const;
    // Agents moved by the crowd this frame (enabled agents on the mesh).
    int crowdAgentCount() const;

    dtCrowd* crowd() const { return crowd_.get(); }
    const dtNavMeshQuery* query() const { return query_.get(); }
    const dtQueryFilter& filter() const;

    void Tick(float deltaTime);

private:
    struct CrowdDeleter {
        void operator()(dtCrowd* c) const;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* q) const;
    };
    void RemoveFromCrowd(NavMeshAgent& agent);

    Application& app_;
    EventHandle hook_;
    DetourMesh mesh_;
    const void* owner_ = nullptr;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
    std::unique_ptr<dtQueryFilter> filter_;
    std::vector<NavMeshAgent*> agents_;  // not owned: each leaves in its OnDisable
};

}  // namespace engine
