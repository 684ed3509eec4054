#pragma once
// Overlap queries over the flat colliders (x/y plane), by layer mask like Physics; colliders
// enabled on active objects only, in enabling order.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;

    static std::vector<Ref<Collider2D>> OverlapPoint(const glm::vec2& point,
                                                     uint32_t layerMask = AllLayers);
    static std::vector<Ref<Collider2D>> OverlapCircle(const glm::vec2& center, float radius,
                                                      uint32_t layerMask = AllLayers);
};

}  // namespace engine
