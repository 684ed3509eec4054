#pragma once
// The base of every collider shape. A collider follows its object's world transform; it takes
// part in queries while it is enabled on an active object, and answers for its object's layer.
//
// Shapes are described in the object's local space; queries move the ray or the point into that
// space, so rotation and scale apply. Overlaps measure distances in local space scaled back to
// world units, which is exact for uniform scale.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

namespace engine {

class Collider : public Component {
public:
    // The ray's first entry into the shape within maxDistance. A ray that starts inside the shape
    // does not hit it (the board's rays start above everything they look for).
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const;
    // The nearest point of the solid shape to `point`; the point itself when it lies inside.
    glm::vec3 ClosestPoint(const glm::vec3& point) const;
    // Whether the shape reaches within `radius` of `center` (a point: radius 0).
    bool OverlapsSphere(const glm::vec3& center, float radius) const;

    // The bit of this collider's layer, for masks.
    uint32_t layerBit() const;

protected:
    // A local ray origin + t * direction (direction not normalised); answers the entry parameter
    // t >= 0 and the outward normal there, or false.
    virtual bool RaycastLocal(const glm::vec3& origin, const glm::vec3& direction, float& t,
                              glm::vec3& normal) const = 0;
    virtual glm::vec3 ClosestPointLocal(const glm::vec3& point) const = 0;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
