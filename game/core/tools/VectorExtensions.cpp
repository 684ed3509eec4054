/*
 * Rounds, randomises and rotates vectors and keeps no state of its own; the random results come
 * from the engine's generator. The radius offsets build on the two point samplers, which draw
 * again until a point fits, so the number of draws per call varies.
 */
#include "game/core/tools/VectorExtensions.h"

#include <cmath>

#include "engine/core/Random.h"

namespace game {

glm::vec3 VectorExtensions::RoundToIntValues(const glm::vec3& v) {
    return {std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)};
}

float VectorExtensions::FromRange(const glm::vec2& range) {
    return range.x + (range.y - range.x) * engine::Random::value();
}

int VectorExtensions::FromRangeBothInclusive(const glm::ivec2& range) {
    return engine::Random::Range(range.x, range.y);
}

glm::vec2 VectorExtensions::InsideUnitCircle() {
    for (;;) {
        const glm::vec2 p(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f));
        // Points outside the circle are thrown away rather than scaled in, which keeps the density
        // even: (0.9, 0.9) has squared length 1.62 and is drawn again.
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

glm::vec3 VectorExtensions::InsideUnitSphere() {
    for (;;) {
        const glm::vec3 p(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                          engine::Random::Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

glm::vec3 VectorExtensions::OffsetByRadiusRandom(const glm::vec3& v, float maxRadius) {
    return v + InsideUnitSphere() * maxRadius;
}

glm::vec3 VectorExtensions::OffsetByRadiusRandomXY(const glm::vec3& v, float maxRadius) {
    const glm::vec2 p = InsideUnitCircle();
    return {v.x + p.x * maxRadius, v.y + p.y * maxRadius, v.z};
}

glm::vec2 VectorExtensions::OffsetByUnitCircle(const glm::vec2& v, float radius) {
    const float a = engine::Random::Range(0.0f, 360.0f) * 0.017453292f;
    // The point lies on the rim, not inside: 0 degrees adds (0, radius) and 90 degrees adds
    // (-radius, 0).
    return v + glm::vec2(-std::sin(a), std::cos(a)) * radius;
}

glm::vec2 VectorExtensions::Rotate(const glm::vec2& v, float degrees) {
    const float theta = degrees * 0.017453292f;
    const float c = std::cos(theta);
    const float s = std::sin(theta);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace game
