#pragma once
// Untextured triangle lists drawn straight into the offscreen image (32-bit ARGB), pixel for
// pixel as SDL's software renderer draws them, at a fraction of its cost: SDL fills every blended
// triangle into a temporary image of its bounding box and blends that whole box back, with a
// handful of allocations per triangle. Here each row of a triangle is one span, blended in place.
//
// The rules are the software renderer's, so a picture does not change with the path it took:
// corners cut to whole pixels, pixel centres tested against the edges with a top-left rule, two
// triangles in a row that make an upright rectangle of one colour filled as that rectangle, and
// its two blend formulas (one for triangles, one for rectangles).
#include <cstdint>

struct SDL_Vertex;

namespace engine::render {

class SoftwareFill {
public:
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels [x0, x1) x [y0, y1)
    };

    // `pitch` in pixels. The clip is in the image's pixels; the origin (a viewport's corner) is
    // added to every corner.
    SoftwareFill(uint32_t* pixels, int pitch, int width, int height);
    void SetClip(const Box& clip);
    void SetOrigin(int x, int y) {
        originX_ = x;
        originY_ = y;
    }

    // `count` indices into `vertices`, three per triangle (as SDL_RenderGeometry takes them).
    void DrawTriangles(const SDL_Vertex* vertices, const int* indices, int count);

private:
    // The software renderer's two blends (their roundings differ).
    static uint32_t BlendTriangle(uint32_t src, uint32_t dst);
    static uint32_t BlendRect(uint8_t r, uint8_t g, uint8_t b, uint8_t a, uint32_t dst);

    struct Point {
        int x, y;  // half pixels
    };
    void FillTriangle(const SDL_Vertex& v0, const SDL_Vertex& v1, const SDL_Vertex& v2);
    void FillRect(float x, float y, float w, float h, uint32_t argb);

    uint32_t* pixels_;
    int pitch_, width_, height_;
    Box clip_;
    int originX_ = 0, originY_ = 0;
};

}  // namespace engine::render
