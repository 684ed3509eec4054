#pragma once
// Results of navigation queries.
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class NavMeshPathStatus {
    PathComplete,  // reaches the requested end
    PathPartial,   // ends at the reachable point nearest to the requested end
    PathInvalid,   // no path: no mesh, or an end off the mesh
};

struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    std::vector<glm::vec3> corners;  // start, every turn, end

    void ClearCorners() { corners.clear(); }
    // Length along the corners.
    float Length() const;
};

struct NavMeshHit {
    glm::vec3 position{0.0f};
    float distance = 0.0f;
    bool hit = false;
};

}  // namespace engine
