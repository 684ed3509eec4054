#pragma once
// Turns walkable ground polygons into Detour navigation data: the polygons are rasterised onto a
// voxel grid (Recast), the walkable area is shrunk by the agent radius and partitioned into
// convex polygons again. Used by NavMeshSurface; nothing here touches scene objects.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/nav/NavMeshBuildSettings.h"

class dtNavMesh;

namespace engine {

struct DetourMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
};
using DetourMesh = std::unique_ptr<dtNavMesh, DetourMeshDeleter>;

class NavMeshBuilder {
public:
    // Each polygon is convex, in world space, its corners in order (either winding). Answers
    // null when nothing walkable is left (no polygons, or all too narrow for the agent).
    static DetourMesh Build(const std::vector<std::vector<glm::vec3>>& polygons,
                            const NavMeshBuildSettings& settings);
};

}  // namespace engine
