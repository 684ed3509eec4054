#pragma once
// Scene queries over the colliders of the running application: rays (nearest hit first, or every
// hit by distance) and overlaps at a point or within a sphere. Every query takes a layer mask
// (bit n stands for layer n) and sees only colliders enabled on active objects; equal distances
// keep the order in which the colliders were enabled.
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

namespace engine {

class Collider;

class Physics {
public:
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest hit along the ray within maxDistance.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        uint32_t layerMask = AllLayers);
    // The same along the camera's ray through a screen point (pixels, origin bottom-left).
    static bool RaycastFromScreen(const Camera& camera, const glm::vec3& screenPoint,
                                  RaycastHit& hit, float maxDistance = Infinity,
                                  uint32_t layerMask = AllLayers);
    // Every hit within maxDistance, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              uint32_t layerMask = AllLayers);

    // Colliders that contain the point, or reach within `radius` of `center`.
    static std::vector<Ref<Collider>> OverlapPoint(const glm::vec3& point,
                                                   uint32_t layerMask = AllLayers);
    static std::vector<Ref<Collider>> OverlapSphere(const glm::vec3& center, float radius,
                                                    uint32_t layerMask = AllLayers);
};

}  // namespace engine
