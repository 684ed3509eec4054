// The offscreen image's own triangle fill must give the very pixels SDL's software renderer gives
// (screenshot tests and saved pictures rely on them): seeded scenes of triangles, upright and
// turned quads, slivers, shapes reaching past the edges, clipped runs and every kind of alpha,
// drawn both ways over an opaque and a see-through background, whole and letterboxed.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/backend/SdlBackend.h"

namespace {

using namespace engine;
using engine::render::SdlBackend;

constexpr int kW = 160, kH = 200;

// A scene with every way a triangle list can meet the fill, from one seed.
DrawList Scene(unsigned seed) {
    std::mt19937 rng(seed);
    const auto real = [&](float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(rng);
    };
    const auto whole = [&](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    const uint8_t alphas[] = {0, 1, 64, 127, 128, 200, 254, 255};
    const auto color = [&] {
        return Color32{static_cast<uint8_t>(whole(0, 255)), static_cast<uint8_t>(whole(0, 255)),
                       static_cast<uint8_t>(whole(0, 255)), alphas[whole(0, 7)]};
    };
    // Corners on whole pixels, half pixels or anywhere; some past the image's edges.
    const auto coord = [&](float hi) {
        const float v = real(-30.0f, hi + 30.0f);
        switch (whole(0, 2)) {
            case 0:
                return std::round(v);
            case 1:
                return std::round(v) + 0.5f;
            default:
                return v;
        }
    };
    DrawList list;
    for (int i = 0; i < 160; ++i) {
        if (i % 40 == 20) {
            const Rect clip{real(0, kW / 2.0f), real(0, kH / 2.0f), real(5, kW), real(5, kH)};
            list.SetClipRect(&clip);
        } else if (i % 40 == 35) {
            list.SetClipRect(nullptr);
        }
        const glm::vec2 a{coord(kW), coord(kH)};
        switch (whole(0, 4)) {
            case 0: {  // a triangle, either winding
                list.AddTriangle(a, {coord(kW), coord(kH)}, {coord(kW), coord(kH)}, color());
                break;
            }
            case 1: {  // a thin sliver, horizontal or vertical
                const glm::vec2 b = a + glm::vec2{real(-60, 60), real(-1.5f, 1.5f)};
                list.AddTriangle(a, b, a + glm::vec2{real(-2, 2), real(-2, 2)}, color());
                break;
            }
            case 2:
            case 3: {  // an upright quad, its corners starting at any of the four
                const glm::vec2 size{std::round(real(0, 50)) + (whole(0, 1) ? 0.0f : real(0, 1)),
                                     std::round(real(0, 50)) + (whole(0, 1) ? 0.0f : real(0, 1))};
                std::array<glm::vec2, 4> c{a, a + glm::vec2{0, size.y}, a + size,
                                           a + glm::vec2{size.x, 0}};
                std::rotate(c.begin(), c.begin() + whole(0, 3), c.end());
                if (whole(0, 1)) std::reverse(c.begin(), c.end());
                list.AddQuad(c, color());
                break;
            }
            default: {  // a turned quad
                const glm::vec2 u{real(-40, 40), real(-40, 40)}, v{-u.y * 0.7f, u.x * 0.7f};
                list.AddQuad({a, a + u, a + u + v, a + v}, color());
                break;
            }
        }
    }
    return list;
}

struct Case {
    const char* name;
    unsigned seed;
    Color clear;
    PixelRect area;
};

class SoftwareFillTest : public ::testing::TestWithParam<Case> {};

TEST_P(SoftwareFillTest, GivesSdlsPixels) {
    const Case& c = GetParam();
    auto own = SdlBackend::CreateOffscreen(kW, kH, SdlBackend::Fill::Own);
    auto sdl = SdlBackend::CreateOffscreen(kW, kH, SdlBackend::Fill::Sdl);
    ASSERT_TRUE(own && sdl);
    const DrawList list = Scene(c.seed);
    own->DrawFrame(c.clear, list, c.area);
    sdl->DrawFrame(c.clear, list, c.area);
    int differing = 0, changed = 0;
    const Color32 background = ToColor32(c.clear);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const Color32 want = sdl->ReadPixel(x, y, c.clear, list, c.area).value_or(Color32{});
            const Color32 got = own->ReadPixel(x, y, c.clear, list, c.area).value_or(Color32{});
            if (!(got == want) && differing++ < 5)
                ADD_FAILURE() << x << "," << y << " got " << int(got.r) << " " << int(got.g) << " "
                              << int(got.b) << " " << int(got.a) << ", SDL gives " << int(want.r)
                              << " " << int(want.g) << " " << int(want.b) << " " << int(want.a);
            changed += want == background ? 0 : 1;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(changed, kW * kH / 4) << "the scene covers much of the image";
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, SoftwareFillTest,
    ::testing::Values(Case{"Opaque", 1, Color(0.1f, 0.2f, 0.3f, 1), {0, 0, kW, kH}},
                      Case{"SeeThrough", 2, Color(0.5f, 0.5f, 0.5f, 0.5f), {0, 0, kW, kH}},
                      Case{"Dense", 3, Color(1, 1, 1, 1), {0, 0, kW, kH}},
                      Case{"Letterboxed", 4, Color(0.2f, 0.6f, 0.2f, 1), {20, 30, 100, 150}},
                      Case{"LetterboxedSeeThrough", 5, Color(0, 0, 0, 0), {0, 40, kW, 120}},
                      Case{"Seed6", 6, Color(0.3f, 0.1f, 0.4f, 1), {0, 0, kW, kH}},
                      Case{"Seed7", 7, Color(0.3f, 0.1f, 0.4f, 0.7f), {0, 0, kW, kH}},
                      Case{"Seed8", 8, Color(0.3f, 0.1f, 0.4f, 1), {0, 0, kW, kH}},
                      Case{"Seed9", 9, Color(0.3f, 0.1f, 0.4f, 1), {10, 10, 140, 180}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
