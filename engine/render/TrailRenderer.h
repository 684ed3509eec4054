#pragma once
// A fading band behind a moving object: the positions of the last `time` seconds.
#include <deque>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    float time = 0.3f;
    float minVertexDistance = 0.05f;
    float startWidth = 0.15f;
    float endWidth = 0.0f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    bool emitting = true;

    void Clear() { points_.clear(); }
    size_t positionCount() const { return points_.size(); }

    void Draw(WorldDrawContext& ctx) const override;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Point {
        glm::vec3 position;
        float born;
    };
    std::deque<Point> points_;
};

}  // namespace engine
