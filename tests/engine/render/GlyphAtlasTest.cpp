// Text whose size changes every frame (a window scaling in, a number popping, a zooming board)
// must not grow the backend's glyph atlas or its open fonts without end, and a glyph whose atlas
// page was reused must come out as it did the first time.
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/backend/SdlBackend.h"

namespace {

using namespace engine;
using engine::render::SdlBackend;

GlyphQuad Glyph(char32_t cp, int px, glm::vec2 pen) {
    GlyphQuad g;
    g.codepoint = cp;
    g.pixelSize = px;
    g.pen = pen;
    g.color = {255, 255, 255, 255};
    return g;
}

const Color kBlack{0, 0, 0, 1};
// The "H" drawn first in every frame, and the box around it.
const GlyphQuad kH = Glyph('H', 100, {20, 200});
constexpr int kX0 = 10, kX1 = 110, kY0 = 150, kY1 = 320;
const engine::PixelRect kWhole{0, 0, 400, 400};

TEST(GlyphAtlas, StaysBoundedWhileTextSizesChangeAndRedrawsReusedGlyphsTheSame) {
    auto reference = SdlBackend::CreateOffscreen(400, 400);
    auto backend = SdlBackend::CreateOffscreen(400, 400);
    ASSERT_TRUE(reference && backend);
    DrawList list;
    list.AddGlyph(kH);
    reference->DrawFrame(kBlack, list, kWhole);

    int lit = 0;
    for (int frame = 0; frame < 120; ++frame) {
        list.Clear();
        list.AddGlyph(kH);
        // Digits right of the "H", at sizes never asked for before, up to past the largest font.
        for (int i = 0; i < 8; ++i)
            list.AddGlyph(Glyph(U'0' + static_cast<char32_t>(i), 40 + frame * 8 + i, {250, 300}));
        backend->DrawFrame(kBlack, list, kWhole);
        const auto sizes = backend->glyphCacheSizes();
        ASSERT_LE(sizes.pages, static_cast<size_t>(SdlBackend::kMaxAtlasPages))
            << "frame " << frame;
        ASSERT_LE(sizes.fonts, static_cast<size_t>(SdlBackend::kMaxFonts)) << "frame " << frame;
    }
    // The pages were all filled and reused, the "H" with them.
    EXPECT_EQ(backend->glyphCacheSizes().pages, static_cast<size_t>(SdlBackend::kMaxAtlasPages));
    for (int y = kY0; y < kY1; ++y)
        for (int x = kX0; x < kX1; ++x) {
            const Color32 want =
                reference->ReadPixel(x, y, kBlack, list, kWhole).value_or(Color32{});
            const Color32 got = backend->ReadPixel(x, y, kBlack, list, kWhole).value_or(Color32{});
            ASSERT_EQ(got.r, want.r) << x << "," << y;
            lit += want.r > 128 ? 1 : 0;
        }
    EXPECT_GT(lit, 500) << "the H is drawn at all";
}

}  // namespace
