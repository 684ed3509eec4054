// World sprites wholly off the screen cost nothing in the frame's draw list; a sprite whose middle
// is off the screen but whose edge (turned, or grown by its outline) reaches in is still drawn.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine;
using engine::render::Backend;
using engine::render::RenderSystem;

// The base UiFixture is built first, so app already exists when the initializer list installs the
// 200 by 200 offscreen renderer on it and binds r to the result. The camera hangs 10 units up and
// is pitched 90 degrees to look straight down, which makes world x and z the axes of the screen.
class SpriteCullTest : public hexpulse::test::UiFixture {
protected:
    SpriteCullTest() : r(RenderSystem::Install(app.app(), {Backend::Offscreen, 200, 200, "t"})) {
        auto& camGo = GameObject::Create("Main Camera");
        camGo.SetTag("MainCamera");
        auto& cam = camGo.AddComponent<Camera>();
        cam.SetOrthographicSize(1.0f);  // 100 px per unit; the screen is x, z in -1..1
        cam.SetBackgroundColor({0, 0, 0, 1});
        camGo.transform().SetPosition({0, 10, 0});
        camGo.transform().SetEulerAngles({90, 0, 0});
    }
    // The pitch of 90 lays the square flat, facing the camera, and turn then spins it within the
    // screen plane. Its side is one unit, so it reaches 0.5 from its middle when upright and about
    // 0.707 towards a corner when turned by 45.
    SpriteRenderer& Square(glm::vec3 at, float turn) {
        auto& go = GameObject::Create("Sprite");
        go.transform().SetPosition(at);
        go.transform().SetEulerAngles({90, turn, 0});
        auto& sr = go.AddComponent<SpriteRenderer>();
        sr.SetSprite("White");
        sr.SetSize({1.0f, 1.0f});
        sr.SetColor({1, 0, 0, 1});
        return sr;
    }
    RenderSystem& r;
};

TEST_F(SpriteCullTest, OnlySpritesReachingTheScreenAreBuilt) {
    struct Case {
        const char* what;
        glm::vec3 at;
        float turn;
        bool outlined;
        bool drawn;
        glm::ivec2 litPixel;  // a pixel it covers when drawn
    };
    // With the left screen edge at x = -1, the square at -1.4 ends at -0.9 and covers the first 10
    // pixel columns. At -1.6 an upright one would end at -1.1, outside, but turned by 45 its
    // corner reaches -0.893. At -1.53 the square itself ends at -1.03, three pixels short, so just
    // its outline can light column 1.
    const Case cases[] = {
        {"in the middle", {0, 0, 0}, 0, false, true, {100, 100}},
        {"centre off the left, edge in", {-1.4f, 0, 0}, 0, false, true, {2, 100}},
        {"turned, only its corner in", {-1.6f, 0, 0}, 45, false, true, {2, 100}},
        {"grown by its outline, only the rim in", {-1.53f, 0, 0}, 0, true, true, {1, 100}},
        {"wholly off the left", {-2.2f, 0, 0}, 0, false, false, {}},
        {"wholly above", {0, 0, 2.2f}, 0, false, false, {}},
        {"far off to the right, turned", {4.0f, 0, 0.5f}, 30, true, false, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        SpriteRenderer& sr = Square(k.at, k.turn);
        if (k.outlined) {
            // The outline is as red as the square, so the same red test below serves for the rim.
            sr.material().SetFloat(Shader::PropertyToID("_OuterOutlineFade"), 1.0f);
            sr.material().SetColor(Shader::PropertyToID("_OuterOutlineColor"), {1, 0, 0, 1});
        }
        app.Step();
        EXPECT_EQ(r.lastDrawList().triangleCount() > 0, k.drawn);
        if (k.drawn) {
            const auto p = r.ReadPixel(k.litPixel.x, k.litPixel.y);
            ASSERT_TRUE(p.has_value());
            EXPECT_GT(p->r, 128);
        }
        // The count above covers the whole frame, so the sprite has to be gone before the next
        // case builds its own.
        DestroyImmediate(&sr.gameObject());
    }
}

}  // namespace
