#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/resources/AssetReader.h"

namespace game::idle {

// One recorded pose of a transform, in world space.
struct TransformFrame {
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};

    // Rotation is written as [x, y, z, w].
    void Read(const engine::AssetReader& r) {
        r.Field("Position", Position);
        glm::vec4 q{Rotation.x, Rotation.y, Rotation.z, Rotation.w};
        r.Field("Rotation", q);
        Rotation = glm::quat(q.w, q.x, q.y, q.z);
    }
};

}  // namespace game::idle
