#pragma once
// A rectangle in the object's local x/y plane; it turns (about z) and scales with the object.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    const glm::vec2& size() const { return size_; }
    void SetSize(const glm::vec2& s) { size_ = glm::abs(s); }
    WorldShape2D WorldShape() const override;

private:
    glm::vec2 size_{1.0f};
};

}  // namespace engine
