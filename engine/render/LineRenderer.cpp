/*
 * Draws a polyline as a band of coloured quads. Draw() takes the points to world space, projects
 * them to pixels and spreads width and colour from start to end; DrawBand() then turns each pair
 * of neighbours into one quad.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"

namespace engine {

void LineRenderer::SetPosition(int i, const glm::vec3& p) {
    // An index out of range is ignored; the list does not grow.
    if (i >= 0 && static_cast<size_t>(i) < positions_.size())
        positions_[static_cast<size_t>(i)] = p;
}

glm::vec3 LineRenderer::GetPosition(int i) const {
    return i >= 0 && static_cast<size_t>(i) < positions_.size() ? positions_[static_cast<size_t>(i)]
                                                                : glm::vec3(0.0f);
}

void LineRenderer::DrawBand(DrawList& list, const std::vector<glm::vec2>& pts,
                            const std::vector<float>& widths, const std::vector<Color>& colors) {
    // `widths` and `colors` are read by the same index, so they need at least as many entries as
    // `pts`.
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        const glm::vec2 d = pts[i + 1] - pts[i];
        const float len = glm::length(d);
        // Points that nearly coincide have no usable direction, and dividing by their length would
        // spoil the normal.
        if (len < 1e-4f) continue;
        // Unit normal, a quarter turn from the segment: d = (10, 0) gives (0, 1), so a width of 4
        // reaches 2 pixels to each side.
        const glm::vec2 n{-d.y / len, d.x / len};
        const glm::vec2 a0 = pts[i] + n * (widths[i] * 0.5f), a1 = pts[i] - n * (widths[i] * 0.5f);
        const glm::vec2 b0 = pts[i + 1] + n * (widths[i + 1] * 0.5f),
                        b1 = pts[i + 1] - n * (widths[i + 1] * 0.5f);
        // One colour per segment: the mean of its ends (the backends have per-vertex colours, but a
        // segment is short enough that nobody sees the step).
        list.AddQuad({a1, a0, b0, b1}, ToColor32((colors[i] + colors[i + 1]) * 0.5f));
    }
}

void LineRenderer::Draw(WorldDrawContext& ctx) const {
    if (positions_.size() < 2) return;
    std::vector<glm::vec3> world = positions_;
    if (!useWorldSpace)
        for (auto& p : world) p = transform().TransformPoint(p);
    // Repeating the first point closes the outline: 3 points become 4 entries and 3 segments.
    if (loop) world.push_back(world.front());
    const size_t n = world.size();
    std::vector<glm::vec2> pts(n);
    std::vector<float> widths(n);
    std::vector<Color> colors(n);
    const float ppu = ctx.pixelsPerUnit();
    for (size_t i = 0; i < n; ++i) {
        // Progress counts points, not distance: 5 entries give 0, 0.25, 0.5, 0.75 and 1, however
        // unevenly they are spaced.
        const float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        pts[i] = ctx.Project(world[i]);
        widths[i] = glm::mix(startWidth, endWidth, t) * ppu;
        colors[i] = glm::mix(startColor, endColor, t);
    }
    DrawBand(ctx.list, pts, widths, colors);
}

}  // namespace engine
