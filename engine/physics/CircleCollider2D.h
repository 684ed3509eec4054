#pragma once
// A circle in the object's local x/y plane; its radius scales with the larger of the object's x
// and y scale.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r < 0.0f ? 0.0f : r; }
    WorldShape2D WorldShape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
