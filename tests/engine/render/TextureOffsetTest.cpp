// A texture offset scrolls a sprite's picture inside its box and wraps it round, for UI images and
// world sprites alike: a circle moved by half its box shows as four quarters in the corners.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine;
using engine::render::Backend;
using engine::render::RenderSystem;

class TextureOffsetTest : public hexpulse::test::UiFixture {
protected:
    TextureOffsetTest() : r(RenderSystem::Install(app.app(), {Backend::Offscreen, 200, 200, "t"})) {
        auto& camGo = GameObject::Create("Main Camera");
        camGo.SetTag("MainCamera");
        auto& cam = camGo.AddComponent<Camera>();
        cam.SetOrthographicSize(1.0f);  // 100 px per unit
        cam.SetBackgroundColor({0, 0, 0, 1});
        camGo.transform().SetPosition({0, 10, 0});
        camGo.transform().SetEulerAngles({90, 0, 0});
    }
    bool Lit(int x, int y) {
        auto p = r.ReadPixel(x, y);
        EXPECT_TRUE(p.has_value());
        return p && p->r > 128;
    }
    // Centre, then the four points a tenth in from the box's corners.
    std::vector<bool> Pattern(glm::ivec2 lo, int size) {
        const int in = size / 10, c = size / 2;
        return {Lit(lo.x + c, lo.y + c), Lit(lo.x + in, lo.y + in),
                Lit(lo.x + size - in, lo.y + in), Lit(lo.x + in, lo.y + size - in),
                Lit(lo.x + size - in, lo.y + size - in)};
    }
    RenderSystem& r;
};

TEST_F(TextureOffsetTest, ImagesAndSpritesShowTheirPictureScrolledAndWrapped) {
    // A UI circle in the upper half, a world circle of one unit in the lower half.
    Canvas& c = MakeCanvas("Canvas");
    Image& image = ImageBox("Image", c.transform(), {50, 150}, {80, 80}, {1, 0, 0, 1});
    image.SetSprite("Circle");
    auto& sprite = GameObject::Create("Sprite");
    sprite.transform().SetPosition({0.5f, 0, -0.5f});
    sprite.transform().SetEulerAngles({90, 0, 0});
    auto& sr = sprite.AddComponent<SpriteRenderer>();
    sr.SetSprite("Circle");
    sr.SetSize({0.8f, 0.8f});
    sr.SetColor({1, 0, 0, 1});

    const std::vector<bool> whole{true, false, false, false, false};
    const std::vector<bool> quarters{false, true, true, true, true};
    struct Case {
        glm::vec2 offset;
        const std::vector<bool>& expected;
    };
    const Case cases[] = {
        {{0.0f, 0.0f}, whole},
        {{0.5f, 0.5f}, quarters},
        {{2.5f, -1.5f}, quarters},  // whole turns wrap away
        {{3.0f, 1.0f}, whole},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.offset.x << "," << k.offset.y);
        image.SetTextureOffset(k.offset);
        sr.material().SetMainTextureOffset(k.offset);
        app.Step();
        EXPECT_EQ(Pattern({10, 110}, 80), k.expected) << "UI image";
        EXPECT_EQ(Pattern({110, 10}, 80), k.expected) << "world sprite";
    }
}

}  // namespace
