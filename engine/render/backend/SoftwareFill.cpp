#include "engine/render/backend/SoftwareFill.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

namespace engine::render {
namespace {

uint32_t Argb(const SDL_Color& c) {
    return (static_cast<uint32_t>(c.a) << 24) | (static_cast<uint32_t>(c.r) << 16) |
           (static_cast<uint32_t>(c.g) << 8) | c.b;
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// A corner cut to whole pixels as the software renderer does (towards zero), in half pixels.
// Corners far outside any image are held where the products below cannot overflow.
int HalfPixels(float v, int origin) {
    const float held = std::clamp(v, -1.0e6f, 1.0e6f);
    return (static_cast<int>(held) + origin) * 2;
}

int64_t FloorDiv(int64_t n, int64_t d) {  // d > 0
    int64_t q = n / d;
    if (n % d != 0 && n < 0) --q;
    return q;
}

int64_t Cross(int ax, int ay, int bx, int by, int cx, int cy) {
    return static_cast<int64_t>(bx - ax) * (cy - ay) - static_cast<int64_t>(by - ay) * (cx - ax);
}

// Whether the edge a->b is a top or left edge of a triangle of the given winding (in image
// coordinates, y down): pixel centres on such an edge belong to the triangle.
bool TopLeft(int ax, int ay, int bx, int by, bool clockwise) {
    if (clockwise) return (ay == by && ax < bx) || by < ay;
    return (ay == by && bx < ax) || ay < by;
}

// An edge function along a row: value r at the row's first pixel, s per pixel, bias b (-1 for
// edges that do not own their centres). Narrows [k0, k1] to the pixels with r + k*s + b >= 0.
void Narrow(int64_t r, int64_t s, int64_t b, int64_t& k0, int64_t& k1) {
    const int64_t v = r + b;
    if (s == 0) {
        if (v < 0) k1 = -1;
    } else if (s > 0) {
        k0 = std::max(k0, -FloorDiv(v, s));  // ceil(-v / s)
    } else {
        k1 = std::min(k1, FloorDiv(v, -s));
    }
}

}  // namespace

SoftwareFill::SoftwareFill(uint32_t* pixels, int pitch, int width, int height)
    : pixels_(pixels), pitch_(pitch), width_(width), height_(height), clip_{0, 0, width, height} {}

void SoftwareFill::SetClip(const Box& clip) {
    clip_ = {std::max(clip.x0, 0), std::max(clip.y0, 0), std::min(clip.x1, width_),
             std::min(clip.y1, height_)};
}

uint32_t SoftwareFill::BlendTriangle(uint32_t src, uint32_t dst) {
    const uint32_t a = src >> 24;
    if (a == 0) return dst;
    if (a == 255) return src;
    const uint32_t na = 255 - a;
    const auto ch = [&](int shift) {
        return ((((src >> shift) & 255u) * a) >> 8) + ((((dst >> shift) & 255u) * na) >> 8);
    };
    const uint32_t outA = ((a * 255u) >> 8) + (((dst >> 24) * na) >> 8);
    return (outA << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

uint32_t SoftwareFill::BlendRect(uint8_t r, uint8_t g, uint8_t b, uint8_t a, uint32_t dst) {
    const uint32_t na = 255u - a;
    const auto ch = [&](uint32_t s, int shift) {
        return (((dst >> shift) & 255u) * na) / 255u + (s * a) / 255u;
    };
    const uint32_t outA = ((dst >> 24) * na) / 255u + a;
    return (outA << 24) | (ch(r, 16) << 16) | (ch(g, 8) << 8) | ch(b, 0);
}

void SoftwareFill::DrawTriangles(const SDL_Vertex* v, const int* indices, int count) {
    // Triangles pair up in order: a triangle that shares two corners with the one before it and
    // makes an upright rectangle of one colour with it is filled as that rectangle; else the one
    // before is drawn alone and this one waits for its own partner.
    int prev[3] = {-1, -1, -1};
    for (int i = 0; i + 2 < count; i += 3) {
        const int k[3] = {indices[i], indices[i + 1], indices[i + 2]};
        if (prev[0] < 0) {
            std::copy(k, k + 3, prev);
            continue;
        }
        int shared = 0;
        for (int p : prev) shared += (p == k[0] || p == k[1] || p == k[2]) ? 1 : 0;
        bool rect = shared == 2;
        int a = -1, b = -1;
        if (rect) {
            const auto x = [&](int j) { return v[j].position.x; };
            const auto y = [&](int j) { return v[j].position.y; };
            // The top-left and bottom-right corners among this triangle's.
            if (x(k[0]) <= x(k[1]) && y(k[0]) <= y(k[1]))
                a = (x(k[0]) <= x(k[2]) && y(k[0]) <= y(k[2])) ? k[0] : k[2];
            else a = (x(k[1]) <= x(k[2]) && y(k[1]) <= y(k[2])) ? k[1] : k[2];
            if (x(k[0]) >= x(k[1]) && y(k[0]) >= y(k[1]))
                b = (x(k[0]) >= x(k[2]) && y(k[0]) >= y(k[2])) ? k[0] : k[2];
            else b = (x(k[1]) >= x(k[2]) && y(k[1]) >= y(k[2])) ? k[1] : k[2];
            const auto other = [&](const int* t) {
                for (int j = 0; j < 2; ++j)
                    if (t[j] != a && t[j] != b) return t[j];
                return t[2];
            };
            const int c = other(k), c2 = other(prev);
            const auto corner = [&](int j) {
                return (x(a) == x(j) && y(b) == y(j)) || (y(a) == y(j) && x(b) == x(j));
            };
            rect = corner(c) && corner(c2) && SameColor(v[a].color, v[b].color) &&
                   SameColor(v[a].color, v[c].color) && SameColor(v[a].color, v[c2].color);
        }
        if (rect) {
            // A rectangle of no width or height is dropped, as the software renderer drops it.
            if (v[a].position.x != v[b].position.x && v[a].position.y != v[b].position.y)
                FillRect(v[a].position.x, v[a].position.y, v[b].position.x - v[a].position.x,
                         v[b].position.y - v[a].position.y, Argb(v[k[0]].color));
            prev[0] = -1;
        } else {
            FillTriangle(v[prev[0]], v[prev[1]], v[prev[2]]);
            std::copy(k, k + 3, prev);
        }
    }
    if (prev[0] >= 0) FillTriangle(v[prev[0]], v[prev[1]], v[prev[2]]);
}

void SoftwareFill::FillRect(float x, float y, float w, float h, uint32_t argb) {
    const int x0 = static_cast<int>(std::clamp(x, -1.0e6f, 1.0e6f)) + originX_;
    const int y0 = static_cast<int>(std::clamp(y, -1.0e6f, 1.0e6f)) + originY_;
    const int rw = std::max(static_cast<int>(std::clamp(w, -1.0e6f, 1.0e6f)), 1);
    const int rh = std::max(static_cast<int>(std::clamp(h, -1.0e6f, 1.0e6f)), 1);
    const int bx0 = std::max(x0, clip_.x0), bx1 = std::min(x0 + rw, clip_.x1);
    const int by0 = std::max(y0, clip_.y0), by1 = std::min(y0 + rh, clip_.y1);
    const uint8_t a = static_cast<uint8_t>(argb >> 24);
    // A blend of alpha 0 leaves every pixel as it was.
    if (a == 0 || bx0 >= bx1 || by0 >= by1) return;
    const uint8_t r = static_cast<uint8_t>(argb >> 16), g = static_cast<uint8_t>(argb >> 8),
                  b = static_cast<uint8_t>(argb);
    for (int py = by0; py < by1; ++py) {
        uint32_t* row = pixels_ + static_cast<ptrdiff_t>(py) * pitch_;
        if (a == 255) std::fill(row + bx0, row + bx1, argb);
        else
            for (int px = bx0; px < bx1; ++px) row[px] = BlendRect(r, g, b, a, row[px]);
    }
}

void SoftwareFill::FillTriangle(const SDL_Vertex& v0, const SDL_Vertex& v1, const SDL_Vertex& v2) {
    const Point d0{HalfPixels(v0.position.x, originX_), HalfPixels(v0.position.y, originY_)};
    const Point d1{HalfPixels(v1.position.x, originX_), HalfPixels(v1.position.y, originY_)};
    const Point d2{HalfPixels(v2.position.x, originX_), HalfPixels(v2.position.y, originY_)};
    int64_t area = Cross(d0.x, d0.y, d1.x, d1.y, d2.x, d2.y);
    if (area == 0) return;
    const bool uniform = SameColor(v0.color, v1.color) && SameColor(v1.color, v2.color);
    if (uniform && v0.color.a == 0) return;

    // The bounding box in whole pixels, cut to the clip.
    const int minX = std::min({d0.x, d1.x, d2.x}), maxX = std::max({d0.x, d1.x, d2.x});
    const int minY = std::min({d0.y, d1.y, d2.y}), maxY = std::max({d0.y, d1.y, d2.y});
    const int bx0 = std::max(minX >> 1, clip_.x0), bx1 = std::min(maxX >> 1, clip_.x1);
    const int by0 = std::max(minY >> 1, clip_.y0), by1 = std::min(maxY >> 1, clip_.y1);
    if (bx0 >= bx1 || by0 >= by1) return;

    const bool clockwise = area > 0;
    const int64_t sign = clockwise ? 1 : -1;
    area = std::abs(area);
    // Edge functions of the three edges (opposite corners 0, 1, 2), per pixel across and down.
    const int64_t sx[3] = {sign * (d1.y - d2.y) * 2, sign * (d2.y - d0.y) * 2,
                           sign * (d0.y - d1.y) * 2};
    const int64_t sy[3] = {sign * (d2.x - d1.x) * 2, sign * (d0.x - d2.x) * 2,
                           sign * (d1.x - d0.x) * 2};
    const int cx = bx0 * 2 + 1, cy = by0 * 2 + 1;  // the first pixel's centre
    int64_t row[3] = {sign * Cross(d1.x, d1.y, d2.x, d2.y, cx, cy),
                      sign * Cross(d2.x, d2.y, d0.x, d0.y, cx, cy),
                      sign * Cross(d0.x, d0.y, d1.x, d1.y, cx, cy)};
    const int64_t bias[3] = {TopLeft(d1.x, d1.y, d2.x, d2.y, clockwise) ? 0 : -1,
                             TopLeft(d2.x, d2.y, d0.x, d0.y, clockwise) ? 0 : -1,
                             TopLeft(d0.x, d0.y, d1.x, d1.y, clockwise) ? 0 : -1};

    const uint32_t color = Argb(v0.color);
    const uint32_t a = color >> 24, na = 255 - a;
    const uint32_t pr = ((v0.color.r * a) >> 8), pg = ((v0.color.g * a) >> 8),
                   pb = ((v0.color.b * a) >> 8), pa = ((a * 255u) >> 8);
    for (int py = by0; py < by1; ++py) {
        int64_t k0 = 0, k1 = bx1 - bx0 - 1;
        for (int e = 0; e < 3; ++e) Narrow(row[e], sx[e], bias[e], k0, k1);
        uint32_t* line = pixels_ + static_cast<ptrdiff_t>(py) * pitch_ + bx0;
        if (k0 <= k1) {
            if (!uniform) {
                for (int64_t k = k0; k <= k1; ++k) {
                    const int64_t w0 = row[0] + k * sx[0], w1 = row[1] + k * sx[1],
                                  w2 = row[2] + k * sx[2];
                    const auto mix = [&](uint8_t c0, uint8_t c1, uint8_t c2) {
                        return static_cast<uint32_t>((w0 * c0 + w1 * c1 + w2 * c2) / area);
                    };
                    const uint32_t c = (mix(v0.color.a, v1.color.a, v2.color.a) << 24) |
                                       (mix(v0.color.r, v1.color.r, v2.color.r) << 16) |
                                       (mix(v0.color.g, v1.color.g, v2.color.g) << 8) |
                                       mix(v0.color.b, v1.color.b, v2.color.b);
                    line[k] = BlendTriangle(c, line[k]);
                }
            } else if (a == 255) {
                std::fill(line + k0, line + k1 + 1, color);
            } else {
                for (int64_t k = k0; k <= k1; ++k) {
                    const uint32_t d = line[k];
                    line[k] = ((pa + (((d >> 24) * na) >> 8)) << 24) |
                              ((pr + ((((d >> 16) & 255u) * na) >> 8)) << 16) |
                              ((pg + ((((d >> 8) & 255u) * na) >> 8)) << 8) |
                              (pb + (((d & 255u) * na) >> 8));
                }
            }
        }
        for (int e = 0; e < 3; ++e) row[e] += sy[e];
    }
}

}  // namespace engine::render
