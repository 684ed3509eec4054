#include "engine/render/Shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

void Fan(ShapeMesh& m) {
    // A convex outline as a fan around its centre. Each triangle names the centre last: SDL's
    // software renderer reads two triangles that start at a shared centre and meet axis-aligned
    // corners (a diamond's) as one rectangle and fills it as such.
    const uint32_t c = static_cast<uint32_t>(m.vertices.size());
    // The outline must have at least one point, or the average below divides by zero. It must also
    // be convex for the fan to cover it exactly.
    glm::vec2 centre{0.0f};
    for (auto& p : m.outline) centre += p;
    centre /= static_cast<float>(m.outline.size());
    m.vertices.push_back(centre);
    for (auto& p : m.outline) m.vertices.push_back(p);
    const uint32_t n = static_cast<uint32_t>(m.outline.size());
    // The modulo closes the shape: a Rect has its centre at 0 and corners at 1 to 4, and its last
    // triangle is 4, 1, 0.
    for (uint32_t i = 0; i < n; ++i) {
        m.indices.push_back(c + 1 + i);
        m.indices.push_back(c + 1 + (i + 1) % n);
        m.indices.push_back(c);
    }
}

ShapeMesh Build(ShapeKind kind, float param, float aspect, int segments) {
    ShapeMesh m;
    const float tau = glm::two_pi<float>();
    switch (kind) {
        case ShapeKind::Rect:
            m.outline = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
            break;
        case ShapeKind::Diamond:
            m.outline = {{0, -0.5f}, {0.5f, 0}, {0, 0.5f}, {-0.5f, 0}};
            break;
        case ShapeKind::Triangle:
            m.outline = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.0f, 0.5f}};
            break;
        case ShapeKind::Hex:
            // Flat-topped: corners at 0, 60, ... degrees, the unit square's width is corner to
            // corner.
            for (int i = 0; i < 6; ++i) {
                const float a = tau * static_cast<float>(i) / 6.0f;
                // Stretched to fill the unit square; a sprite of size (1, 0.866) is a regular
                // hexagon.
                m.outline.push_back(
                    {0.5f * std::cos(a), 0.5f * std::sin(a) / (std::sqrt(3.0f) / 2.0f)});
            }
            break;
        case ShapeKind::Circle:
        case ShapeKind::Ring: {
            for (int i = 0; i < segments; ++i) {
                const float a = tau * static_cast<float>(i) / segments;
                m.outline.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
            }
            if (kind == ShapeKind::Ring) {
                const float inner = param > 0.0f && param < 1.0f ? param : 0.7f;
                for (int i = 0; i < segments; ++i) {
                    m.vertices.push_back(m.outline[static_cast<size_t>(i)]);
                    m.vertices.push_back(m.outline[static_cast<size_t>(i)] * inner);
                }
                const uint32_t n = static_cast<uint32_t>(segments);
                for (uint32_t i = 0; i < n; ++i) {
                    const uint32_t a = 2 * i, b = 2 * i + 1, c = 2 * ((i + 1) % n), d = c + 1;
                    m.indices.insert(m.indices.end(), {a, c, b, b, c, d});
                }
                return m;
            }
            break;
        }
        case ShapeKind::RoundedRect: {
            // Radius as a fraction of the shorter side, kept circular on a stretched rectangle.
            const float r = std::clamp(param > 0.0f ? param : 0.2f, 0.0f, 0.5f);
            const float w = aspect >= 1.0f ? 1.0f : aspect,
                        h = aspect >= 1.0f ? 1.0f / aspect : 1.0f;
            const float rx = r * std::min(w, h) / w, ry = r * std::min(w, h) / h;
            const glm::vec2 centres[4] = {{0.5f - rx, 0.5f - ry},
                                          {-0.5f + rx, 0.5f - ry},
                                          {-0.5f + rx, -0.5f + ry},
                                          {0.5f - rx, -0.5f + ry}};
            constexpr int kPerCorner = 6;
            for (int c = 0; c < 4; ++c)
                for (int i = 0; i <= kPerCorner; ++i) {
                    const float a =
                        tau * 0.25f * (static_cast<float>(c) + static_cast<float>(i) / kPerCorner);
                    m.outline.push_back(centres[c] + glm::vec2(rx * std::cos(a), ry * std::sin(a)));
                }
            break;
        }
    }
    Fan(m);
    return m;
}

struct Store {
    std::mutex mutex;
    std::map<std::tuple<int, int, int, int>, ShapeMesh> meshes;
};
Store& TheStore() {
    static Store s;
    return s;
}

}  // namespace

// The match is exact, including case; on failure out is left as it was.
bool FromString(std::string_view name, ShapeKind& out) {
    static const std::pair<std::string_view, ShapeKind> names[] = {
        {"Rect", ShapeKind::Rect},      {"RoundedRect", ShapeKind::RoundedRect},
        {"Circle", ShapeKind::Circle},  {"Hex", ShapeKind::Hex},
        {"Ring", ShapeKind::Ring},      {"Triangle", ShapeKind::Triangle},
        {"Diamond", ShapeKind::Diamond}};
    for (auto& [n, k] : names)
        if (n == name) {
            out = k;
            return true;
        }
    return false;
}

const ShapeMesh& ShapeCache::Get(ShapeKind kind, float param, float aspect) {
    return Get(kind, param, aspect, kFullSegments);
}

int ShapeCache::SegmentsFor(float radiusPixels) {
    // The chord of a segment strays r * (1 - cos(pi / n)) inside the circle: each step serves up
    // to the radius where that reaches the tolerance.
    constexpr float kTolerance = 0.25f;
    static const auto steps = [] {
        std::array<std::pair<float, int>, 4> out{};
        const int counts[4] = {12, 16, 24, 32};
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = {kTolerance / (1.0f - std::cos(glm::pi<float>() / counts[i])), counts[i]};
        return out;
    }();
    for (const auto& [maxRadius, n] : steps)
        if (radiusPixels <= maxRadius) return n;
    return kFullSegments;
}

const ShapeMesh& ShapeCache::Get(ShapeKind kind, float param, float aspect, int segments) {
    const bool round = kind == ShapeKind::Circle || kind == ShapeKind::Ring;
    const int n = !round || segments <= 0 ? kFullSegments : std::clamp(segments, 3, kFullSegments);
    // Parameters are quantised so stretching a rounded box by a pixel does not grow the cache
    // forever.
    const int p = static_cast<int>(std::lround(param * 100.0f));
    int a = 0;
    if (kind == ShapeKind::RoundedRect) {
        const float clamped = std::clamp(aspect, 1.0f / 64.0f, 64.0f);
        a = static_cast<int>(std::lround(std::log2(clamped) * 16.0f));
    }
    // Meshes are never dropped, so each thread keeps the ones it met last without the lock.
    struct Recent {
        uint64_t key = 0;
        const ShapeMesh* mesh = nullptr;
    };
    thread_local std::array<Recent, 64> recent{};
    const uint64_t packed = static_cast<uint64_t>(static_cast<uint32_t>(p)) << 32 |
                            static_cast<uint64_t>(static_cast<uint16_t>(a)) << 16 |
                            static_cast<uint64_t>(n) << 8 | static_cast<uint64_t>(kind);
    Recent& slot = recent[(packed ^ packed >> 29 ^ packed >> 13) % recent.size()];
    if (slot.mesh && slot.key == packed) return *slot.mesh;
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    const auto key = std::make_tuple(static_cast<int>(kind), p, a, n);
    auto it = s.meshes.find(key);
    if (it == s.meshes.end())
        it = s.meshes
                 .emplace(key, Build(kind, static_cast<float>(p) / 100.0f,
                                     std::exp2(static_cast<float>(a) / 16.0f), n))
                 .first;
    slot = {packed, &it->second};
    return it->second;
}

size_t ShapeCache::cachedCount() {
    std::lock_guard lock(TheStore().mutex);
    return TheStore().meshes.size();
}

}  // namespace engine
