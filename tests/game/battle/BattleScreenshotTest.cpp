/*
 * Renders a small battle scene offscreen and checks single pixels instead of comparing whole
 * images. The fixture adds a renderer and a camera looking straight down, and PixelAt turns a
 * world position into the colour drawn there. The test places troops, an arrow in flight and a
 * flashing source, steps the app so that they are drawn, then samples each one.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/FlashFX.h"
#include "game/battle/ProjectileBase.h"
#include "game/battle/Teams.h"
#include "game/flow/BoardConfig.h"
#include "tests/game/battle/BattleFixture.h"

using namespace game;
using engine::Color32;
using engine::render::Backend;
using engine::render::RenderSystem;
using hexpulse::test::BattleFixture;

class BattleScreenshotTest : public BattleFixture {
protected:
    BattleScreenshotTest()
        : r(RenderSystem::Install(app.app(), {Backend::Offscreen, 720, 1280, "battle"})) {
        auto& camGo = engine::GameObject::Create("Main Camera");
        camGo.SetTag("MainCamera");
        camera = &camGo.AddComponent<engine::Camera>();
        // The height of 1280 px shows 16 units and the width of 720 px shows 9, so only x
        // -4.5..4.5 and z -8..8 are in view.
        camera->SetOrthographicSize(8.0f);  // 80 px per unit
        camera->SetBackgroundColor({0.16f, 0.2f, 0.16f, 1.0f});
        camGo.transform().SetPosition({0, 20, 0});
        camGo.transform().SetEulerAngles({90, 0, 0});
    }
    Color32 PixelAt(glm::vec3 world) {
        const glm::vec3 s = camera->WorldToScreenPoint(world);
        auto p = r.ReadPixel(static_cast<int>(s.x), static_cast<int>(s.y));
        EXPECT_TRUE(p.has_value());
        // A failed read marks the test as failed and goes on with a default colour instead of
        // reading an empty optional.
        return p.value_or(Color32{});
    }
    RenderSystem& r;
    engine::Camera* camera = nullptr;
};

TEST_F(BattleScreenshotTest, BothSidesAShotInFlightAndASourceTakingAHit) {
    auto& source = board->AddSource({0, 0, -5}, 100);
    auto& look = engine::GameObject::Create("Crystal", &source.transform());
    // Turns the sprite flat on the ground to face the camera above.
    look.transform().SetEulerAngles({90, 0, 0});
    look.transform().SetLocalScale(glm::vec3(1.6f));
    auto& crystal = look.AddComponent<engine::SpriteRenderer>();
    crystal.SetSprite("Hex");
    crystal.SetColor({0.45f, 0.7f, 1.0f, 1.0f});
    auto& flash = look.AddComponent<FlashFX>();
    flash.visualSprite = {engine::Ref<engine::SpriteRenderer>(crystal)};
    // Sets the flash to pure white so that the pixel check at the end has a known colour to look
    // for.
    ConfigsData::Board()->DamageFlashColor = engine::Color(1, 1, 1, 1);

    TroopActor& archer = Spawn(Actor("Configs/Upgrades/Troops/Archer"), Teams::Player, {-3, 0, 0});
    TroopActor& sword = Spawn(Swordsman(), Teams::Player, {-3, 0, 2});
    TroopActor& grunt = Spawn(Grunt(), Teams::Enemy, {3, 0, 0});
    TroopActor& brute = Spawn(Actor("Configs/Enemies/Brute"), Teams::Enemy, {0, 0, -3.5f});
    auto* arrow = Service::Pools().Spawn<ProjectileBase>("ProjectileArrow", glm::vec3(-3, 0.3f, 0),
                                                         glm::quat(1, 0, 0, 0));
    arrow->speed = 3.0f;
    arrow->Initialize(DamageData(5, {}, &archer), grunt, {});
    // At 3 units per second the arrow covers about 1.5 of the 6 units to the grunt, from x -3 to
    // about -1.5.
    app.Step(32);  // half a second: the arrow is a quarter of the way
    // The source only loses health here; its flash is started by hand on the next line.
    source.ApplyDamage(DamageData(10, {}, &brute));
    flash.Flash();
    // One more step is needed for the flash to be drawn before pixels are read.
    app.Step();

    // The picture is written only when the environment variable names a folder; the checks below
    // run either way.
    if (const char* dir = std::getenv("HEXPULSE_SHOTS"))
        r.SaveScreenshot(std::filesystem::path(dir) / "battle.png");
    const Color32 player = PixelAt(sword.transform().position());
    // Sides are told apart by tint: player troops must be clearly bluer than red, enemies the
    // reverse.
    EXPECT_GT(player.b, player.r + 80);
    const Color32 enemy = PixelAt(grunt.transform().position());
    EXPECT_GT(enemy.r, enemy.b + 80);
    ASSERT_TRUE(arrow->IsInFlight());
    const glm::vec3 at = arrow->transform().position();
    EXPECT_GT(at.x, -2.5f);
    EXPECT_LT(at.x, 0.0f);
    // The arrow's height can be dropped because the camera looks straight down without
    // perspective, so height does not move a point on screen.
    const Color32 shot = PixelAt({at.x, 0.0f, at.z});
    EXPECT_GT(shot.r, 200);
    EXPECT_GT(shot.g, 200);
    EXPECT_LT(shot.b, 200);
    // The struck source is tinted white by its flash, away from the brute standing on it.
    const Color32 hit = PixelAt(source.transform().position() + glm::vec3(0.55f, 0, 0));
    // Red is the telling channel: the crystal's own red of 0.45 is about 115 of 255, so a value
    // above 220 needs the flash.
    EXPECT_GT(hit.r, 220);
    EXPECT_GT(hit.g, 220);
    EXPECT_GT(hit.b, 220);
}
