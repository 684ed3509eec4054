#pragma once
// A body whose pose is what a physics step would move. Nothing is simulated here, so the body's
// position and rotation are its object's world pose; writing them moves the object.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

class Rigidbody : public Component {
public:
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& q);
};

}  // namespace engine
