#pragma once
// Vector helpers: plane conversions, rounding, random ranges and offsets, 2D rotation.
#include <glm/glm.hpp>

namespace game {

class VectorExtensions {
public:
    static glm::vec3 ToXZVector3(const glm::vec2& v) { return {v.x, 0.0f, v.y}; }
    static glm::vec3 ToXYVector3(const glm::vec2& v) { return {v.x, v.y, 0.0f}; }
    static glm::vec3 ToXZVector3(const glm::vec3& v) { return {v.x, 0.0f, v.z}; }
    static glm::vec3 ToXYVector3(const glm::vec3& v) { return {v.x, v.y, 0.0f}; }
    static glm::vec2 ToXYVector2(const glm::vec3& v) { return {v.x, v.y}; }
    static glm::vec2 ToXZVector2(const glm::vec3& v) { return {v.x, v.z}; }
    static glm::vec3 WithZeroHeight(const glm::vec3& v) { return {v.x, 0.0f, v.z}; }

    // Each component to the nearest whole number, exact halves to the even neighbour.
    static glm::vec3 RoundToIntValues(const glm::vec3& v);
    // range.x + (range.y - range.x) * u, u in [0, 1] from the engine's generator.
    static float FromRange(const glm::vec2& range);
    // The engine's integer range: range.x up to range.y - 1 (range.y itself never comes).
    static int FromRangeBothInclusive(const glm::ivec2& range);
    static glm::vec3 OffsetByRadiusRandom(const glm::vec3& v, float maxRadius);
    static glm::vec3 OffsetByRadiusRandomXY(const glm::vec3& v, float maxRadius);
    // v + the up vector turned counter-clockwise by a random angle, times radius.
    static glm::vec2 OffsetByUnitCircle(const glm::vec2& v, float radius);
    // Counter-clockwise by `degrees`.
    static glm::vec2 Rotate(const glm::vec2& v, float degrees);

    // Uniform points inside the unit circle and the unit sphere, from the engine's generator.
    static glm::vec2 InsideUnitCircle();
    static glm::vec3 InsideUnitSphere();
};

}  // namespace game
