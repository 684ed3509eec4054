/*
 * Carries world-space queries into the object's local space, lets the shape's virtual methods
 * answer there, and brings the result back. Enabling a collider adds it to the PhysicsWorld list
 * and disabling takes it out again.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Transform* RaycastHit::transform() const {
    Collider* c = collider.get();
    return c ? &c->transform() : nullptr;
}

uint32_t Collider::layerBit() const {
    // The layer is cut to 0..31, since shifting a 32-bit value further is undefined; layer 33
    // shares bit 1.
    return 1u << (static_cast<unsigned>(gameObject().layer()) & 31u);
}

bool Collider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const float len = glm::length(ray.direction);
    // Written as negations so that NaN is rejected too. An infinite maxDistance passes.
    if (!(len > 0.0f) || !(maxDistance >= 0.0f)) return false;
    const glm::vec3 dir = ray.direction / len;
    const glm::mat4 toLocal = transform().worldToLocalMatrix();
    const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f));
    // Left unnormalised on purpose. At scale 2, a downward ray from y = 10 becomes origin 5,
    // direction -0.5; a unit box's top at 0.5 gives t = 9, the world distance.
    const glm::vec3 direction = glm::vec3(toLocal * glm::vec4(dir, 0.0f));
    float t = 0.0f;
    glm::vec3 normal{0.0f};
    // The local ray is the affine image of the world ray, so its parameter is the world distance.
    if (!RaycastLocal(origin, direction, t, normal) || t < 0.0f || t > maxDistance) return false;
    hit.collider = Ref<Collider>(const_cast<Collider*>(this));
    hit.distance = t;
    hit.point = ray.origin + dir * t;
    // Normals go to world space by the inverse transpose of local-to-world, which is the transpose
    // of toLocal; this keeps them perpendicular under uneven scale.
    const glm::vec3 n = glm::transpose(glm::mat3(toLocal)) * normal;
    const float nl = glm::length(n);
    hit.normal = nl > 0.0f ? n / nl : glm::vec3(0.0f, 1.0f, 0.0f);
    return true;
}

glm::vec3 Collider::ClosestPoint(const glm::vec3& point) const {
    const Transform& t = transform();
    return t.TransformPoint(ClosestPointLocal(t.InverseTransformPoint(point)));
}

bool Collider::OverlapsSphere(const glm::vec3& center, float radius) const {
    const glm::vec3 d = ClosestPoint(center) - center;
    return glm::dot(d, d) <= radius * radius;
}

void Collider::OnEnable() { Application::Current().GetExtension<PhysicsWorld>().Add(this); }

void Collider::OnDisable() {
    if (auto* w = Application::Current().FindExtension<PhysicsWorld>()) w->Remove(this);
}

}  // namespace engine
