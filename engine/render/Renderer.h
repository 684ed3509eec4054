#pragma once
// The base of everything drawn in the world (sprites, lines, trails, particles): sorting, its own
// material and per-renderer property overrides. Enabled renderers on active objects are drawn by
// every camera whose culling mask holds their layer, sorted by sorting order, then far to near.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace engine {

class DrawList;

struct WorldDrawContext {
    DrawList& list;
    const Camera& camera;
    ScreenProjection view = camera.projection();  // worked out once for the camera's pass
    glm::vec2 Project(const glm::vec3& world) const;
    float pixelsPerUnit() const;
};

class Renderer : public Component {
public:
    ~Renderer() override;

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int o) { sortingOrder_ = o; }
    // This renderer's own material (made on first use, never shared with another renderer).
    Material& material() { return material_; }
    const Material& material() const { return material_; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
    // A parameter as drawing sees it: the property block first, then the material.
    float EffectiveFloat(int id, float fallback) const;
    glm::vec4 EffectiveVector(int id, const glm::vec4& fallback) const;

    bool isVisible() const { return isActiveAndEnabled(); }

    // Every enabled renderer, in the order they were enabled.
    static const std::vector<Renderer*>& All();

    virtual void Draw(WorldDrawContext& ctx) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder_ = 0;
    Material material_;
    MaterialPropertyBlock block_;
};

}  // namespace engine
