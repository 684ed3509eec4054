/*
 * Runs overlap queries over the collider list that ContactSystem2D keeps, testing each world shape
 * against a circular probe. A missing application or contact system gives an empty result.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Application.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactSystem2D.h"

namespace engine {

std::vector<Ref<Collider2D>> Physics2D::OverlapPoint(const glm::vec2& point, uint32_t layerMask) {
    return OverlapCircle(point, 0.0f, layerMask);
}

std::vector<Ref<Collider2D>> Physics2D::OverlapCircle(const glm::vec2& center, float radius,
                                                      uint32_t layerMask) {
    std::vector<Ref<Collider2D>> out;
    auto* sys = Application::HasCurrent() ? Application::Current().FindExtension<ContactSystem2D>()
                                          : nullptr;
    if (!sys) return out;
    WorldShape2D probe;
    probe.center = center;
    // The mixed box and circle test squares the radius, so without this a radius of -2 would reach
    // as far as 2.
    probe.radius = radius < 0.0f ? 0.0f : radius;
    for (Collider2D* c : sys->colliders())
        if (c->isActiveAndEnabled() && (c->layerBit() & layerMask) &&
            c->WorldShape().Overlaps(probe))
            out.emplace_back(c);
    return out;
}

}  // namespace engine
