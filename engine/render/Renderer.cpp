/*
 * Keeps one list of enabled renderers for the whole process, filled by enabling and emptied by
 * disabling or destruction, and answers parameter lookups from the property block before the
 * material.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace engine {
namespace {
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> list;
    return list;
}
}  // namespace

glm::vec2 WorldDrawContext::Project(const glm::vec3& world) const {
    return glm::vec2(view.ToScreen(world));
}
// Gives 0 when the camera has no positive scale; 0.02 units per pixel gives 50.
float WorldDrawContext::pixelsPerUnit() const {
    const float u = camera.unitsPerPixel();
    return u > 0 ? 1.0f / u : 0.0f;
}

// Erasing a renderer that was already disabled does nothing.
Renderer::~Renderer() { std::erase(Registry(), this); }
void Renderer::OnEnable() { Registry().push_back(this); }
void Renderer::OnDisable() { std::erase(Registry(), this); }
const std::vector<Renderer*>& Renderer::All() { return Registry(); }

float Renderer::EffectiveFloat(int id, float fallback) const {
    if (auto v = block_.FindFloat(id)) return *v;
    return material_.FindFloat(id).value_or(fallback);
}

glm::vec4 Renderer::EffectiveVector(int id, const glm::vec4& fallback) const {
    if (auto v = block_.FindVector(id)) return *v;
    return material_.FindVector(id).value_or(fallback);
}

}  // namespace engine
