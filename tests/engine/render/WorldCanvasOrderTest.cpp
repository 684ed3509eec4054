// A label lying in the world under a sprite: a world-space canvas is drawn after the whole world,
// unless a WorldCanvasRenderer draws it in the world pass, where sorting orders decide.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/WorldCanvasRenderer.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine;
using engine::render::Backend;
using engine::render::RenderSystem;

class WorldCanvasOrderTest : public hexpulse::test::UiFixture {
protected:
    WorldCanvasOrderTest()
        : r(RenderSystem::Install(app.app(), {Backend::Offscreen, 400, 800, "world canvas"})) {
        auto& camGo = GameObject::Create("Main Camera");
        camGo.SetTag("MainCamera");
        auto& cam = camGo.AddComponent<Camera>();
        cam.SetOrthographicSize(4.0f);  // 100 px per unit
        cam.SetBackgroundColor({0, 0, 0, 1});
        camGo.transform().SetPosition({0, 10, 0});
        camGo.transform().SetEulerAngles({90, 0, 0});
    }
    // A red label two units across lying at the origin, and a white square one unit across over
    // its middle, a little nearer the camera.
    Canvas& Scene(int spriteOrder) {
        Canvas& c = MakeCanvas("Label");
        c.SetRenderMode(RenderMode::WorldSpace);
        auto& rt = Rt(c.gameObject());
        rt.SetSizeDelta({2, 1});
        rt.SetPosition({0, 0, 0});
        rt.SetEulerAngles({90, 0, 0});
        auto& img = GameObject::CreateWith<RectTransform>("Plate", &rt).AddComponent<Image>();
        Rt(img.gameObject()).StretchToParent();
        img.SetColor({1, 0, 0, 1});
        auto& sq = GameObject::Create("Square");
        sq.transform().SetPosition({0, 0.5f, 0});
        sq.transform().SetEulerAngles({90, 0, 0});
        auto& sprite = sq.AddComponent<SpriteRenderer>();
        sprite.SetSprite("White");
        sprite.SetSize({1, 1});
        sprite.SetSortingOrder(spriteOrder);
        return c;
    }
    Color32 Centre() { return r.ReadPixel(200, 400).value_or(Color32{}); }
    Color32 Side() { return r.ReadPixel(280, 400).value_or(Color32{}); }  // beside the square
    RenderSystem& r;
};

TEST_F(WorldCanvasOrderTest, ACanvasDrawnInTheWorldPassTakesItsPlaceAmongTheSprites) {
    Canvas& label = Scene(10);
    app.Step();
    EXPECT_EQ(Centre().g, 0) << "after the world, the label covers the sprite";

    auto& drawer = label.gameObject().AddComponent<WorldCanvasRenderer>();
    drawer.SetSortingOrder(5);
    app.Step();
    EXPECT_EQ(Centre().g, 255) << "the sprite of the higher order goes over the label";
    EXPECT_EQ(Side().r, 255) << "the label is still drawn, once";
    EXPECT_EQ(Side().g, 0);

    drawer.SetSortingOrder(20);
    app.Step();
    EXPECT_EQ(Centre().g, 0) << "a label of a higher order goes over the sprite";
    // It still takes raycasts as any canvas does.
    EXPECT_EQ(EventSystem::current()->RaycastAll({280, 400}).size(), 1u);
}

}  // namespace
