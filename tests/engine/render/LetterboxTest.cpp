// One picture in images of four sizes and shapes: a 1:2 portrait scene, laid out for 100 x 200,
// drawn into each offscreen image at the largest size that fits, between black bars when the
// shapes differ; its canvas scaled from the reference, and a tap at the scaled place of its button
// pressing it.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine;
using engine::render::Backend;
using engine::render::RenderSystem;

bool Near(Color32 a, Color32 b, int tol = 8) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

constexpr Color32 kBar{0, 0, 0, 255};
constexpr Color32 kBackground{0, 0, 128, 255};
constexpr Color32 kRed{255, 0, 0, 255};

struct Size {
    int w, h;
    PixelRect area;  // where the picture lands
};

class LetterboxTest : public hexpulse::test::UiFixture, public ::testing::WithParamInterface<Size> {
protected:
    LetterboxTest()
        : r(RenderSystem::Install(app.app(), {.backend = Backend::Offscreen,
                                              .width = GetParam().w,
                                              .height = GetParam().h,
                                              .title = "letterbox",
                                              .aspectWidth = 1,
                                              .aspectHeight = 2})) {}
    ~LetterboxTest() override {
        Screen::aspectWidth = Screen::aspectHeight = 0;
        Screen::SetWindowSize(720, 1280);
    }
    Color32 At(int x, int y) {
        auto p = r.ReadPixel(x, y);
        EXPECT_TRUE(p.has_value()) << x << "," << y;
        return p.value_or(Color32{});
    }
    RenderSystem& r;
};

TEST_P(LetterboxTest, ThePictureFitsBetweenBarsScaledAndAnswersTaps) {
    const Size size = GetParam();
    const std::string where = std::to_string(size.w) + "x" + std::to_string(size.h);
    ASSERT_EQ(Screen::area(), size.area) << where;

    auto& camGo = GameObject::Create("Main Camera");
    camGo.SetTag("MainCamera");
    auto& cam = camGo.AddComponent<Camera>();
    cam.SetOrthographicSize(2.0f);
    cam.SetBackgroundColor({0, 0, 0.5f, 1});
    camGo.transform().SetPosition({0, 10, 0});
    camGo.transform().SetEulerAngles({90, 0, 0});

    Canvas& canvas = MakeCanvas("Canvas");
    canvas.gameObject().AddComponent<CanvasScaler>().referenceResolution = {100.0f, 200.0f};
    // A red button near the top, in the reference layout's units.
    int clicks = 0;
    Button& button = ButtonBox("Button", canvas.transform(), {50, 170}, {40, 20}, &clicks);
    button.GetComponent<Image>()->SetColor({1, 0, 0, 1});
    app.Step();

    const float scale = static_cast<float>(size.area.height) / 200.0f;
    EXPECT_NEAR(canvas.scaleFactor(), scale, 1e-4f) << where;
    // The button's centre, scaled, in the image (bottom-left origin): red.
    const glm::vec2 centre = glm::vec2(size.area.x, size.area.y) + glm::vec2(50, 170) * scale;
    EXPECT_TRUE(Near(At(static_cast<int>(centre.x), static_cast<int>(centre.y)), kRed)) << where;
    // The camera's background fills the picture below the button, bars outside it.
    EXPECT_TRUE(Near(At(size.area.x + size.area.width / 2, size.area.y + 5), kBackground)) << where;
    if (size.area.x > 0) {
        EXPECT_TRUE(Near(At(size.area.x / 2, size.h / 2), kBar)) << where;
        EXPECT_TRUE(Near(At(size.w - 1 - size.area.x / 2, size.h / 2), kBar)) << where;
    }
    if (size.area.y > 0) {
        EXPECT_TRUE(Near(At(size.w / 2, size.area.y / 2), kBar)) << where;
        EXPECT_TRUE(Near(At(size.w / 2, size.h - 1 - size.area.y / 2), kBar)) << where;
    }

    // A tap where a person sees the button, mapped from the window into the picture.
    ui.Tap(Screen::WindowToScreenPoint(centre));
    EXPECT_EQ(clicks, 1) << where;
    // A tap on the bar beside the picture presses nothing.
    if (size.area.x > 0) {
        ui.Tap(Screen::WindowToScreenPoint({size.area.x / 2.0f, centre.y}));
        EXPECT_EQ(clicks, 1) << where;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LetterboxTest,
                         ::testing::Values(Size{100, 200, {0, 0, 100, 200}},
                                           Size{300, 600, {0, 0, 300, 600}},
                                           Size{400, 200, {150, 0, 100, 200}},
                                           Size{300, 300, {75, 0, 150, 300}}));

TEST(RenderSystem, ReadsAWindowSizeFromTheCommandLine) {
    struct Case {
        const char* text;
        std::optional<glm::ivec2> size;
    };
    const Case cases[] = {
        {"540x960", glm::ivec2(540, 960)},
        {"1280X720", glm::ivec2(1280, 720)},
        {"90x90", glm::ivec2(90, 90)},
        {"89x900", std::nullopt},
        {"540", std::nullopt},
        {"x960", std::nullopt},
        {"540x", std::nullopt},
        {"-540x960", std::nullopt},
        {"540x960px", std::nullopt},
        {"99999999999x10", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(RenderSystem::ParseSize(c.text), c.size) << c.text;
}

}  // namespace
