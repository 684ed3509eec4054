/*
 * Forwards the body's pose reads and writes to the object's Transform, so no second copy can go
 * stale.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Transform.h"

namespace engine {

glm::vec3 Rigidbody::position() const { return transform().position(); }
void Rigidbody::SetPosition(const glm::vec3& p) { transform().SetPosition(p); }
glm::quat Rigidbody::rotation() const { return transform().rotation(); }
void Rigidbody::SetRotation(const glm::quat& q) { transform().SetRotation(q); }

}  // namespace engine
