#pragma once
// A polyline of world points drawn as a flat band of the given width (world units), its colour and
// width running from start to end.
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int n) { positions_.resize(static_cast<size_t>(n < 0 ? 0 : n)); }
    void SetPosition(int index, const glm::vec3& p);
    glm::vec3 GetPosition(int index) const;
    void SetPositions(std::vector<glm::vec3> points) { positions_ = std::move(points); }
    const std::vector<glm::vec3>& positions() const { return positions_; }

    void Draw(WorldDrawContext& ctx) const override;

    // Draws a band through screen points with per-point widths and colours (trails use it too).
    static void DrawBand(DrawList& list, const std::vector<glm::vec2>& points,
                         const std::vector<float>& widths, const std::vector<Color>& colors);

private:
    std::vector<glm::vec3> positions_;
};

}  // namespace engine
