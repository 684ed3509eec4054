#pragma once
// An axis-aligned box in the object's local space (so it turns and scales with the object).
#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& c) { center_ = c; }
    const glm::vec3& size() const { return size_; }
    void SetSize(const glm::vec3& s) { size_ = glm::abs(s); }

protected:
    bool RaycastLocal(const glm::vec3& origin, const glm::vec3& direction, float& t,
                      glm::vec3& normal) const override;
    glm::vec3 ClosestPointLocal(const glm::vec3& point) const override;

private:
    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
};

}  // namespace engine
