#pragma once
// The base of the flat colliders, which live in the x/y plane of the world (the plane of 2D
// content; z is ignored). They take part in 2D overlap queries and in contact detection: when two
// of them on different objects begin to touch, each object's ICollisionListener2D components
// hear of it. There is no simulation: nothing is pushed apart.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// A flat shape placed in the world: a circle (`radius` > 0, no axes) or an oriented box.
struct WorldShape2D {
    glm::vec2 center{0.0f};
    float radius = 0.0f;
    glm::vec2 axisX{1.0f, 0.0f}, axisY{0.0f, 1.0f};  // unit axes of a box
    glm::vec2 half{0.0f};                            // half extents along them
    bool isBox = false;

    bool Overlaps(const WorldShape2D& other) const;
};

class Collider2D : public Component {
public:
    const glm::vec2& offset() const { return offset_; }
    void SetOffset(const glm::vec2& o) { offset_ = o; }
    uint32_t layerBit() const;

    // The shape under the object's current transform.
    virtual WorldShape2D WorldShape() const = 0;
    bool OverlapPoint(const glm::vec2& point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec2 offset_{0.0f};
};

}  // namespace engine
