// Damage numbers drawn through a long fight: the pooled views are used again and again, on
// receivers of every size (troops are scaled up, a troop that just spawned is still growing, the
// castle shows its numbers on its health bar), and none may carry a receiver's scale into its next
// use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Templates.h"
#include "game/battle/BattleEffects.h"
#include "game/battle/EnemyCastle.h"
#include "game/battle/Teams.h"
#include "game/ui/DamageView.h"
#include "tests/game/battle/BattleFixture.h"

using namespace game;
using engine::render::Backend;
using engine::render::RenderSystem;
using hexpulse::test::BattleFixture;

namespace {

// A pulse source that shows its hits the way the board's sources do.
class NumberedSource : public hexpulse::test::TestSource {
public:
    float ApplyDamage(const DamageData& d) override {
        const float dealt = TestSource::ApplyDamage(d);
        BattleEffects::ShowDamageNumber(transform(), static_cast<int>(dealt),
                                        transform().position() + glm::vec3(0.0f, 0.55f, -0.3f));
        return dealt;
    }
};

class DamageNumberSizeTest : public BattleFixture {
protected:
    DamageNumberSizeTest()
        : r(RenderSystem::Install(app.app(), {Backend::Offscreen, 720, 1280, "numbers"})) {
        auto& camGo = engine::GameObject::Create("Main Camera");
        camGo.SetTag("MainCamera");
        camera = &camGo.AddComponent<engine::Camera>();
        camera->SetOrthographicSize(8.0f);  // 80 px per unit
        camGo.transform().SetPosition({0, 20, 0});
        camGo.transform().SetEulerAngles({90, 0, 0});
        MeasureTemplate();
    }

    // The number as authored: its font size in the template's world units, and its colour.
    void MeasureTemplate() {
        engine::Ref<engine::GameObject> go = engine::Instantiate("DamageView", nullptr);
        ASSERT_TRUE(go);
        const DamageView* view = go->GetComponent<DamageView>();
        ASSERT_NE(view, nullptr);
        const engine::Text& text = *view->numberText;
        authoredHeight =
            text.fontSize() * view->punchRoot->localScale().x * go->transform().localScale().x;
        largestPunch = DamageView::kPopInScale * (1.0f + view->punchAnimationParams.value);
        colour = engine::ToColor32(text.color());
        engine::DestroyImmediate(go.get());
    }

    bool IsNumberGlyph(const engine::GlyphQuad& g) const {
        return std::abs(g.color.r - colour.r) <= 2 && std::abs(g.color.g - colour.g) <= 2 &&
               std::abs(g.color.b - colour.b) <= 2;
    }

    RenderSystem& r;
    engine::Camera* camera = nullptr;
    float authoredHeight = 0.0f;  // world units
    float largestPunch = 1.0f;
    engine::Color32 colour;
};

TEST_F(DamageNumberSizeTest, EveryNumberStaysItsAuthoredSizeThroughAFight) {
    auto& sourceGo = engine::GameObject::Create("Source", &board->transform());
    sourceGo.transform().SetPosition({0, 0, -4});
    auto& source = sourceGo.AddComponent<NumberedSource>();
    source.health = std::make_unique<Health>(1000000);
    board->sources.emplace_back(&source);

    engine::Ref<engine::GameObject> castleGo = engine::Instantiate("EnemyCastle", nullptr);
    ASSERT_TRUE(castleGo);
    castleGo->transform().SetPosition({0, 0, 5});
    auto* castle = castleGo->GetComponent<EnemyCastle>();
    ASSERT_NE(castle, nullptr);
    castle->Init(1000000);

    for (int i = 0; i < 4; ++i) {
        Spawn(Swordsman(), Teams::Player, {-2.0f + i, 0, -2.5f});
        Spawn(Grunt(), Teams::Enemy, {-2.0f + i, 0, 1.5f});
    }
    Spawn(Actor("Configs/Upgrades/Troops/Archer"), Teams::Player, {2.5f, 0, -3.0f});
    Spawn(Actor("Configs/Enemies/Brute"), Teams::Enemy, {-2.5f, 0, 2.0f});
    StartBattle();

    // On screen a number is at most its authored height in pixels times its largest punch; one
    // pixel more for the rounding of the glyph size.
    const float pixelsPerUnit = 1.0f / camera->unitsPerPixel();
    const int allowed =
        static_cast<int>(std::ceil(authoredHeight * pixelsPerUnit * largestPunch)) + 1;
    int largest = 0, numbers = 0, frame = 0;
    engine::Ref<TroopActor> reinforcement;
    for (frame = 0; frame < 20 * 64; ++frame) {
        // Hits on the source and the castle between the troops' own, and now and then a troop
        // struck in the moment it spawns, while it still grows to its size.
        if (frame % 6 == 0) source.ApplyDamage(DamageData(3, {}, nullptr));
        if (frame % 6 == 3) castle->ApplyDamage(DamageData(4, {}, nullptr));
        if (frame % 90 == 0) {
            reinforcement = &Spawn(Grunt(), Teams::Enemy, {3.0f, 0, 3.0f});
        } else if (frame % 90 == 2 && reinforcement) {
            reinforcement->ApplyDamage(DamageData(20, {}, nullptr));
        }
        Frame();
        for (const engine::GlyphQuad& g : r.lastDrawList().glyphs()) {
            if (!IsNumberGlyph(g)) continue;
            ++numbers;
            largest = std::max(largest, g.pixelSize);
        }
        if (largest > allowed) break;
    }
    if (const char* dir = std::getenv("HEXPULSE_SHOTS"))
        r.SaveScreenshot(std::filesystem::path(dir) / "damage-numbers.png");
    EXPECT_LE(largest, allowed) << "a number drawn " << largest << " px high in frame " << frame
                                << "; authored numbers reach " << allowed << " px";
    EXPECT_GT(numbers, 1000) << "the fight drew too few numbers to tell";
    // The numbers are drawn at their size, not shrunk to nothing by a small receiver.
    EXPECT_GE(largest, static_cast<int>(authoredHeight * pixelsPerUnit));
}

}  // namespace
