// The offscreen backend draws a test scene (world sprites, then UI) with no display; pixels at
// known places tell that shapes, fills, texts and the draw order came out right.
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine;
using engine::render::Backend;
using engine::render::RenderSystem;

class ScreenshotTest : public hexpulse::test::UiFixture {
protected:
    ScreenshotTest()
        : r(RenderSystem::Install(app.app(), {Backend::Offscreen, 200, 300, "test"})) {}

    Color32 At(int x, int y) {
        auto p = r.ReadPixel(x, y);
        EXPECT_TRUE(p.has_value()) << x << "," << y;
        return p.value_or(Color32{});
    }

    RenderSystem& r;
};

bool Near(Color32 a, Color32 b, int tol = 8) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

TEST_F(ScreenshotTest, WorldThenUiWithFillsTextAndButton) {
    ASSERT_EQ(r.backend(), Backend::Offscreen);
    ASSERT_EQ(Screen::width, 200);

    auto& camGo = GameObject::Create("Main Camera");
    camGo.SetTag("MainCamera");
    auto& cam = camGo.AddComponent<Camera>();
    cam.SetOrthographicSize(1.5f);  // 100 px per unit
    cam.SetBackgroundColor({0, 0, 0.5f, 1});
    camGo.transform().SetPosition({0, 10, 0});
    camGo.transform().SetEulerAngles({90, 0, 0});
    // A hex lying on the board at the origin, drawn grey by its material.
    auto& hex = GameObject::Create("Cell");
    hex.transform().SetEulerAngles({90, 0, 0});
    auto& sr = hex.AddComponent<SpriteRenderer>();
    sr.SetSprite("Hex");
    sr.SetColor({1, 0, 0, 1});
    sr.material().SetFloat("_Saturation", 0.0f);

    Canvas& c = MakeCanvas("Canvas");
    // Top band: a horizontal fill of half, a radial fill of a quarter.
    Image& bar = ImageBox("Bar", c.transform(), {100, 280}, {200, 20}, {0, 1, 0, 1});
    bar.SetType(Image::Type::Filled);
    bar.SetFillMethod(Image::FillMethod::Horizontal);
    bar.SetFillAmount(0.5f);
    Image& pie = ImageBox("Pie", c.transform(), {40, 220}, {60, 60}, {1, 1, 0, 1});
    pie.SetType(Image::Type::Filled);
    pie.SetFillMethod(Image::FillMethod::Radial360);
    pie.SetFillOrigin(static_cast<int>(Image::Origin360::Top));
    pie.SetFillAmount(0.25f);  // clockwise from the top: the upper right quarter
    // A button with a label at the bottom.
    int clicks = 0;
    Button& button = ButtonBox("Button", c.transform(), {100, 40}, {160, 60}, &clicks);
    button.GetComponent<Image>()->SetSprite("UISprite");
    button.GetComponent<Image>()->SetColor({1, 1, 1, 1});
    auto& label = GameObject::CreateWith<RectTransform>("Label", &button.transform());
    Rt(label).StretchToParent();
    auto& text = label.AddComponent<Text>();
    text.SetText("<b>PLAY</b>");
    text.SetFontSize(40);
    text.SetColor({0, 0, 0, 1});
    text.SetAlignment(TextAlignment::Center);
    text.SetRaycastTarget(false);

    app.Step();

    // The camera's background where nothing is drawn.
    EXPECT_TRUE(Near(At(190, 150), {0, 0, 128, 255}));
    // The hex at the screen centre, red turned grey.
    const Color32 grey = At(100, 150);
    EXPECT_TRUE(Near(grey, {76, 76, 76, 255}))
        << int(grey.r) << "," << int(grey.g) << "," << int(grey.b);
    // Half the bar: the left is green, the right still the background.
    EXPECT_TRUE(Near(At(50, 280), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(At(150, 280), {0, 0, 128, 255}));
    // A quarter pie: upper right filled, upper left and lower right not.
    EXPECT_TRUE(Near(At(55, 235), {255, 255, 0, 255}));
    EXPECT_FALSE(Near(At(25, 235), {255, 255, 0, 255}));
    EXPECT_FALSE(Near(At(55, 205), {255, 255, 0, 255}));
    // The button is white where its label is not; the label puts dark pixels in its middle.
    EXPECT_TRUE(Near(At(30, 40), {255, 255, 255, 255}));
    int dark = 0;
    for (int x = 60; x < 140; ++x)
        for (int y = 30; y < 50; ++y) dark += At(x, y).r < 100 ? 1 : 0;
    EXPECT_GT(dark, 40) << "the label's glyphs are drawn";
    // Rounded corners leave the very corner of the button unpainted.
    EXPECT_FALSE(Near(At(21, 11), {255, 255, 255, 255}));

    // A fading canvas group takes the button out of the picture.
    auto& group = button.gameObject().AddComponent<CanvasGroup>();
    group.SetAlpha(0.0f);
    app.Step();
    EXPECT_TRUE(Near(At(30, 40), {0, 0, 128, 255}));

    hexpulse::test::TempDir dir;
    const auto file = dir.path() / "shot.png";
    ASSERT_TRUE(r.SaveScreenshot(file));
    EXPECT_GT(std::filesystem::file_size(file), 100u);
}

TEST_F(ScreenshotTest, ScrollViewportClipsShapesAndGlyphs) {
    Canvas& c = MakeCanvas("Canvas");
    // A viewport over y 100..200 whose content (a red column and a line of text) runs past it.
    Image& view = ImageBox("View", c.transform(), {100, 150}, {160, 100}, {0, 0, 0, 1});
    view.gameObject().AddComponent<RectMask2D>();
    ImageBox("Column", view.transform(), {80, 50}, {40, 280}, {1, 0, 0, 1});
    auto& label = Box("Label", view.transform(), {80, 125}, {160, 50});
    auto& text = label.AddComponent<Text>();
    text.SetText("<b>WWWW</b>");
    text.SetFontSize(40);
    text.SetAlignment(TextAlignment::Center);
    app.Step();

    EXPECT_TRUE(Near(At(100, 150), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(100, 102), {255, 0, 0, 255}));
    // Past the viewport's edges only the background shows.
    EXPECT_FALSE(Near(At(100, 96), {255, 0, 0, 255}));
    EXPECT_FALSE(Near(At(100, 240), {255, 0, 0, 255}));
    int glyphsIn = 0, glyphsOut = 0;
    for (int x = 30; x < 170; ++x) {
        for (int y = 180; y < 200; ++y) glyphsIn += At(x, y).g > 200 ? 1 : 0;
        for (int y = 201; y < 230; ++y) glyphsOut += At(x, y).g > 200 ? 1 : 0;
    }
    EXPECT_GT(glyphsIn, 20) << "the text's lower half is inside";
    EXPECT_EQ(glyphsOut, 0) << "its upper half is cut at the viewport's top";
    const auto& cmds = r.lastDrawList().commands();
    EXPECT_TRUE(std::any_of(cmds.begin(), cmds.end(), [](const auto& k) { return k.clipped; }));
}

TEST_F(ScreenshotTest, ADiamondIsDrawnAsADiamond) {
    Canvas& c = MakeCanvas("Canvas");
    Image& gem = ImageBox("Gem", c.transform(), {100, 150}, {80, 80}, {0, 1, 0, 1});
    gem.SetSprite("Diamond");
    app.Step();
    // Its tips and middle are green; the corners of its box are not.
    for (glm::ivec2 p : {glm::ivec2{100, 150}, {100, 185}, {100, 115}, {65, 150}, {135, 150}})
        EXPECT_TRUE(Near(At(p.x, p.y), {0, 255, 0, 255})) << p.x << "," << p.y;
    for (glm::ivec2 p : {glm::ivec2{68, 118}, {132, 118}, {68, 182}, {132, 182}})
        EXPECT_FALSE(Near(At(p.x, p.y), {0, 255, 0, 255})) << p.x << "," << p.y;
}

TEST(NullBackend, DrawsNothingAndSavesNothing) {
    hexpulse::test::TestApp app;
    engine::LogCapture log;
    auto& r = RenderSystem::Install(app.app(), {Backend::Null, 100, 100, "x"});
    app.Step();
    EXPECT_TRUE(r.lastDrawList().empty());
    EXPECT_FALSE(r.ReadPixel(1, 1).has_value());
    EXPECT_FALSE(r.SaveScreenshot("/nonexistent/x.png"));
    EXPECT_EQ(RenderSystem::ChooseBackend(true, false), Backend::Null);
    EXPECT_EQ(RenderSystem::ChooseBackend(true, true), Backend::Offscreen);
}

}  // namespace
