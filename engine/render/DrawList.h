#pragma once
// One frame's drawing as the backends take it: coloured triangles, glyphs and textured quads, in
// draw order, in screen pixels with the origin at the bottom-left. Consecutive shapes share one
// batch, so a board of hundreds of hexes is a handful of backend calls.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/Shape.h"

namespace engine {

struct Vertex {
    glm::vec2 position;
    Color32 color;
    glm::vec2 uv{0.0f};
};

struct GlyphQuad {
    char32_t codepoint = 0;
    int pixelSize = 0;
    bool bold = false;
    bool italic = false;
    glm::vec2 pen{0.0f};  // left end of the baseline, screen pixels
    Color32 color;
};

// A convex region (half-planes) that shapes are cut to: image fills.
struct ClipRegion {
    // Each plane keeps the points p with dot(n, p) + d >= 0, in the shape's unit space.
    struct Plane {
        glm::vec2 n;
        float d;
    };
    std::vector<Plane> planes;
};

// Screen-space affine map of the unit square: p' = origin + axisX * p.x + axisY * p.y.
struct ShapePlacement {
    glm::vec2 origin{0.0f};
    glm::vec2 axisX{1.0f, 0.0f};
    glm::vec2 axisY{0.0f, 1.0f};
    glm::vec2 Apply(glm::vec2 p) const { return origin + axisX * p.x + axisY * p.y; }
};

class DrawList {
public:
    enum class Kind { Triangles, Glyphs, Texture };
    struct Command {
        Kind kind;
        uint32_t first = 0;  // into indices (Triangles, Texture) or glyphs
        uint32_t count = 0;
        uint64_t texture = 0;  // render texture id for Texture
        bool clipped = false;  // drawn only inside `clip` (screen pixels)
        Rect clip;
    };

    void Clear();
    bool empty() const { return commands_.empty(); }

    // Everything added from here on is drawn only inside the screen rectangle (a scroll view's
    // viewport), until the next call; null draws unclipped again.
    void SetClipRect(const Rect* clip);

    // A cached shape, mapped to the screen; cut by every convex region of `clips` when given
    // (several regions: the union of their pieces, for fills that turn past half a circle).
    void AddShape(const ShapeMesh& mesh, const ShapePlacement& at, Color32 color,
                  std::span<const ClipRegion> clips = {});
    // The same for a mesh given by its points and triangles (a turned copy of a cached one).
    void AddShape(std::span<const glm::vec2> points, std::span<const uint32_t> triangles,
                  const ShapePlacement& at, Color32 color, std::span<const ClipRegion> clips = {});
    void AddQuad(const std::array<glm::vec2, 4>& corners, Color32 color);
    void AddPolygon(std::span<const glm::vec2> convexOutline, Color32 color);
    void AddTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, Color32 color);
    void AddGlyph(const GlyphQuad& g);
    // A render texture's picture over a quad (bl, tl, tr, br) with a uv rectangle.
    void AddTexture(uint64_t textureId, const std::array<glm::vec2, 4>& corners, const Rect& uv,
                    Color32 tint);

    const std::vector<Command>& commands() const { return commands_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    const std::vector<GlyphQuad>& glyphs() const { return glyphs_; }
    size_t triangleCount() const { return indices_.size() / 3; }

private:
    Command& Batch(Kind kind, uint64_t texture = 0);
    void AddClippedTriangle(const glm::vec2 tri[3], const ShapePlacement& at, Color32 color,
                            const ClipRegion& clip);

    std::vector<Command> commands_;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<GlyphQuad> glyphs_;
    bool clipped_ = false;
    Rect clip_;
};

}  // namespace engine
