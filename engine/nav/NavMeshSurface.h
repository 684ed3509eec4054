#pragma once
// The walkable ground of a level, as the game hands it in: convex polygons in world space (board
// tiles in the x/z plane; gaps are simply left out). BuildNavMesh turns them into the navigation
// mesh in use; building again (the ground changed) replaces it, and the agents carry on on the
// new mesh. The mesh goes away with the surface (disabled or destroyed).
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/nav/NavMeshBuildSettings.h"

namespace engine {

class NavMeshSurface : public Component {
public:
    void SetWalkablePolygons(std::vector<std::vector<glm::vec3>> polygons) {
        polygons_ = std::move(polygons);
    }
    void AddWalkablePolygon(std::vector<glm::vec3> polygon) {
        polygons_.push_back(std::move(polygon));
    }
    void ClearWalkablePolygons() { polygons_.clear(); }
    const std::vector<std::vector<glm::vec3>>& walkablePolygons() const { return polygons_; }

    NavMeshBuildSettings& settings() { return settings_; }
    const NavMeshBuildSettings& settings() const { return settings_; }

    // Builds from the current polygons; answers whether any walkable mesh came out (without one
    // the mesh in use is removed, so no query finds stale ground).
    bool BuildNavMesh();
    void RemoveData();
    bool hasData() const { return built_; }

protected:
    void OnDisable() override;

private:
    std::vector<std::vector<glm::vec3>> polygons_;
    NavMeshBuildSettings settings_;
    bool built_ = false;
};

}  // namespace engine
