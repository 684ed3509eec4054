#pragma once
// Queries on the navigation mesh in use (the one the last NavMeshSurface built). Every query
// answers "nothing found" while there is no mesh.
#include <glm/glm.hpp>

#include "engine/nav/NavMeshPath.h"

namespace engine {

class NavMesh {
public:
    // One walkable area; masks keep the usual form so callers can pass "all areas".
    static constexpr int AllAreas = -1;

    static bool hasData();
    // The nearest point of the mesh within maxDistance of `source`.
    static bool SamplePosition(const glm::vec3& source, NavMeshHit& hit, float maxDistance,
                               int areaMask = AllAreas);
    // A path from `from` to `to`, both taken to their nearest mesh point (within 2 units
    // horizontally). Answers whether any path was found (complete or partial).
    static bool CalculatePath(const glm::vec3& from, const glm::vec3& to, int areaMask,
                              NavMeshPath& path);
};

}  // namespace engine
