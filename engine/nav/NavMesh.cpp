/*
 * Forwards static navigation queries to the NavigationSystem of the running application. Without a
 * system or a mesh every query answers false, and result objects are cleared first so they never
 * keep an earlier answer.
 */
#include "engine/nav/NavMesh.h"

#include "engine/nav/NavigationSystem.h"

namespace engine {

bool NavMesh::hasData() {
    auto* nav = NavigationSystem::Find();
    return nav && nav->hasMesh();
}

bool NavMesh::SamplePosition(const glm::vec3& source, NavMeshHit& hit, float maxDistance,
                             int areaMask) {
    hit = NavMeshHit{};
    auto* nav = NavigationSystem::Find();
    // Only bit 0 counts: AllAreas (-1) has it set, a mask of 2 finds nothing.
    return (areaMask & 1) && nav && nav->SamplePosition(source, hit, maxDistance);
}

bool NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to, int areaMask,
                            NavMeshPath& path) {
    path = NavMeshPath{};
    auto* nav = NavigationSystem::Find();
    return (areaMask & 1) && nav && nav->CalculatePath(from, to, path);
}

}  // namespace engine
