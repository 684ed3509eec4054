/*
 * Records where the object has been and draws those points as one band. LateUpdate drops expired
 * points and adds new ones at the back, so the deque stays in order of birth, which both the
 * expiry and Draw rely on.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

namespace engine {

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    // Otherwise the band would stretch from where the object was last enabled.
    points_.clear();
}

void TrailRenderer::LateUpdate() {
    const float now = Time::time;
    while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
    // Expiry comes first, so a trail that stopped emitting still runs out.
    if (!emitting) return;
    const glm::vec3 p = transform().position();
    if (points_.empty() || glm::length(p - points_.back().position) >= minVertexDistance)
        points_.push_back({p, now});
}

void TrailRenderer::Draw(WorldDrawContext& ctx) const {
    if (points_.size() < 2 || time <= 0) return;
    const float now = Time::time;
    const float ppu = ctx.pixelsPerUnit();
    std::vector<glm::vec2> pts;
    std::vector<float> widths;
    std::vector<Color> colors;
    // Newest first: the head of the trail is its start.
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
        const float age = std::clamp((now - it->born) / time, 0.0f, 1.0f);
        pts.push_back(ctx.Project(it->position));
        // Halfway through its life a point is 0.075 units wide with the default widths.
        widths.push_back(glm::mix(startWidth, endWidth, age) * ppu);
        colors.push_back(glm::mix(startColor, endColor, age));
    }
    LineRenderer::DrawBand(ctx.list, pts, widths, colors);
}

}  // namespace engine
