/*
 * Collects a frame's shapes, glyphs and textured quads into flat arrays, with commands that each
 * name a run of them. An add that has something to draw asks Batch for a command, appends its
 * data, then raises that command's count. Batch must come before the append, because it records
 * the current array size as the start of a new run. Triangles and textures share the vertex and
 * index arrays, while glyphs have their own.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>

namespace engine {

void DrawList::Clear() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    glyphs_.clear();
    // Without this reset, a clip left set at the end of one frame would carry into the next.
    clipped_ = false;
}

// The rectangle is copied, so the caller's need not outlive the call. Commands already recorded
// keep their own clip.
void DrawList::SetClipRect(const Rect* clip) {
    clipped_ = clip != nullptr;
    clip_ = clip ? *clip : Rect{};
}

// Only the last command can be extended, which keeps draw order: triangles, a glyph, then
// triangles make three commands. The returned reference holds only until the next push into
// commands_.
DrawList::Command& DrawList::Batch(Kind kind, uint64_t texture) {
    const uint32_t first =
        static_cast<uint32_t>(kind == Kind::Glyphs ? glyphs_.size() : indices_.size());
    if (commands_.empty() || commands_.back().kind != kind || commands_.back().texture != texture ||
        commands_.back().clipped != clipped_ || (clipped_ && !(commands_.back().clip == clip_)))
        commands_.push_back(Command{kind, first, 0, texture, clipped_, clip_});
    return commands_.back();
}

void DrawList::AddShape(const ShapeMesh& mesh, const ShapePlacement& at, Color32 color,
                        std::span<const ClipRegion> clips) {
    AddShape(mesh.vertices, mesh.indices, at, color, clips);
}

void DrawList::AddShape(std::span<const glm::vec2> points, std::span<const uint32_t> triangles,
                        const ShapePlacement& at, Color32 color,
                        std::span<const ClipRegion> clips) {
    if (color.a == 0 || triangles.empty()) return;
    if (clips.empty()) {
        // Written in place: the lists keep their room between frames, so this only grows them.
        Command& cmd = Batch(Kind::Triangles);
        const size_t base = vertices_.size();
        vertices_.resize(base + points.size());
        Vertex* v = vertices_.data() + base;
        for (const glm::vec2& p : points) *v++ = Vertex{at.Apply(p), color};
        const size_t first = indices_.size();
        indices_.resize(first + triangles.size());
        uint32_t* out = indices_.data() + first;
        const uint32_t offset = static_cast<uint32_t>(base);
        // Mesh indices count from the mesh's own first point: with 100 vertices already stored,
        // index 2 becomes 102.
        for (uint32_t i : triangles) *out++ = offset + i;
        cmd.count += static_cast<uint32_t>(triangles.size());
        return;
    }
    // Each region cuts the original triangles, not the previous region's result, which is what
    // gives a union.
    for (const auto& clip : clips)
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const glm::vec2 tri[3] = {points[triangles[i]], points[triangles[i + 1]],
                                      points[triangles[i + 2]]};
            AddClippedTriangle(tri, at, color, clip);
        }
}

void DrawList::AddClippedTriangle(const glm::vec2 tri[3], const ShapePlacement& at, Color32 color,
                                  const ClipRegion& clip) {
    // Sutherland-Hodgman against each half-plane; a triangle stays convex, so a fan closes it.
    // Each plane adds at most one corner: the corners fit on the stack for any clip a UI makes.
    constexpr size_t kMaxCorners = 32;
    // Three corners plus one per plane must fit, so 29 planes is the limit; with more, the
    // triangle is not drawn.
    if (clip.planes.size() + 3 > kMaxCorners) return;
    std::array<glm::vec2, kMaxCorners> poly{}, next{};
    size_t count = 3, nextCount = 0;
    std::copy(tri, tri + 3, poly.begin());
    for (const auto& pl : clip.planes) {
        nextCount = 0;
        for (size_t i = 0; i < count; ++i) {
            const glm::vec2 a = poly[i], b = poly[(i + 1) % count];
            const float da = glm::dot(pl.n, a) + pl.d, db = glm::dot(pl.n, b) + pl.d;
            if (da >= 0) next[nextCount++] = a;
            // The edge crosses the plane here. One distance is negative and the other is not, so
            // the divisor is never zero: da = 1, db = -3 gives a quarter of the way from a to b.
            if ((da >= 0) != (db >= 0)) next[nextCount++] = a + (b - a) * (da / (da - db));
        }
        poly.swap(next);
        count = nextCount;
        if (count < 3) return;
    }
    // Placed only after cutting, since the planes are in the shape's unit space.
    for (size_t i = 0; i < count; ++i) poly[i] = at.Apply(poly[i]);
    AddPolygon(std::span<const glm::vec2>(poly.data(), count), color);
}

void DrawList::AddPolygon(std::span<const glm::vec2> outline, Color32 color) {
    if (outline.size() < 3 || color.a == 0) return;
    Command& cmd = Batch(Kind::Triangles);
    const uint32_t base = static_cast<uint32_t>(vertices_.size());
    for (const auto& p : outline) vertices_.push_back({p, color});
    // A fan around the first corner: five corners at base 10 give (10,11,12), (10,12,13),
    // (10,13,14).
    for (uint32_t i = 1; i + 1 < outline.size(); ++i) {
        indices_.insert(indices_.end(), {base, base + i, base + i + 1});
        cmd.count += 3;
    }
}

void DrawList::AddQuad(const std::array<glm::vec2, 4>& c, Color32 color) { AddPolygon(c, color); }

void DrawList::AddTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, Color32 color) {
    const glm::vec2 pts[3] = {a, b, c};
    AddPolygon(pts, color);
}

void DrawList::AddGlyph(const GlyphQuad& g) {
    if (g.color.a == 0 || g.pixelSize <= 0) return;
    Command& cmd = Batch(Kind::Glyphs);
    glyphs_.push_back(g);
    ++cmd.count;
}

void DrawList::AddTexture(uint64_t id, const std::array<glm::vec2, 4>& c, const Rect& uv,
                          Color32 tint) {
    if (tint.a == 0) return;
    Command& cmd = Batch(Kind::Texture, id);
    const uint32_t base = static_cast<uint32_t>(vertices_.size());
    // Corners bl, tl, tr, br; texture v runs downwards in the texture's rows.
    vertices_.push_back({c[0], tint, {uv.x, 1.0f - uv.y}});
    // The flip in numbers: a yMax of 1 gives v = 0 at the top corners.
    vertices_.push_back({c[1], tint, {uv.x, 1.0f - uv.yMax()}});
    vertices_.push_back({c[2], tint, {uv.xMax(), 1.0f - uv.yMax()}});
    vertices_.push_back({c[3], tint, {uv.xMax(), 1.0f - uv.y}});
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    cmd.count += 6;
}

}  // namespace engine
