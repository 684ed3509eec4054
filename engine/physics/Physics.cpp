/*
 * Answers scene queries by a linear pass over the PhysicsWorld list, filtering by state and layer
 * before the costlier shape test. Without an application or a world the queries find nothing and
 * do not fail. Ties follow list order, so the passes must run front to back.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

const std::vector<Collider*>* Colliders() {
    if (!Application::HasCurrent()) return nullptr;
    auto* w = Application::Current().FindExtension<PhysicsWorld>();
    return w ? &w->colliders() : nullptr;
}

// The mask is tested bitwise: layer 3 has bit 8, so a mask of 8 or 12 admits it and a mask of 0
// admits no collider.
bool Considered(const Collider& c, uint32_t mask) {
    return c.isActiveAndEnabled() && (c.layerBit() & mask);
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask) {
    const auto* list = Colliders();
    if (!list) return false;
    bool found = false;
    RaycastHit candidate;
    for (Collider* c : *list) {
        if (!Considered(*c, layerMask) || !c->Raycast(ray, maxDistance, candidate)) continue;
        // The caller's hit is not read until something is found, so it may arrive uninitialised in
        // meaning, and it stays untouched on a miss. The strict comparison keeps the earlier
        // collider when distances are equal.
        if (!found || candidate.distance < hit.distance) hit = candidate;
        found = true;
    }
    return found;
}

bool Physics::RaycastFromScreen(const Camera& camera, const glm::vec3& screenPoint, RaycastHit& hit,
                                float maxDistance, uint32_t layerMask) {
    return Raycast(camera.ScreenPointToRay(screenPoint), hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    const auto* list = Colliders();
    if (!list) return hits;
    RaycastHit candidate;
    for (Collider* c : *list)
        if (Considered(*c, layerMask) && c->Raycast(ray, maxDistance, candidate))
            hits.push_back(candidate);
    // A stable sort is needed here: std::sort could reorder hits at equal distance.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return hits;
}

std::vector<Ref<Collider>> Physics::OverlapPoint(const glm::vec3& point, uint32_t layerMask) {
    // A sphere of radius 0 accepts a collider only when its nearest point is the point itself.
    return OverlapSphere(point, 0.0f, layerMask);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(const glm::vec3& center, float radius,
                                                  uint32_t layerMask) {
    std::vector<Ref<Collider>> out;
    const auto* list = Colliders();
    if (!list) return out;
    for (Collider* c : *list)
        if (Considered(*c, layerMask) && c->OverlapsSphere(center, radius)) out.emplace_back(c);
    return out;
}

}  // namespace engine
