// The writing that lies on the board (prices, levels, rates, stocks, the upgrade panel) drawn
// offscreen in the window shapes a player meets, on the smallest and the largest shipped board:
// every glyph is at least as tall as a person reads without effort.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/BuildingElement.h"
#include "game/board/Cell.h"
#include "game/flow/LevelFunnelConfig.h"
#include "game/flow/LevelGroupData.h"
#include "game/input/CameraHandler.h"
#include "tests/game/board/BoardFixture.h"

using namespace game;
using engine::render::Backend;
using engine::render::RenderSystem;

namespace {

// The smallest text the screens themselves show in the smallest of these windows, rounded down.
constexpr int kMinReadablePixels = 12;

struct ScreenBox {
    glm::vec2 lo{0.0f}, hi{0.0f};
    bool Meets(const ScreenBox& o) const {
        return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y;
    }
};

// Where a label's written line lies on the screen: the middle of its rect, as wide as its
// writing and one line tall.
ScreenBox WrittenBox(const engine::Text& text) {
    const auto& rect = static_cast<const engine::RectTransform&>(text.transform());
    std::array<glm::vec3, 4> corners{};
    rect.GetWorldCorners(corners);
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const glm::vec3& corner : corners) {
        const glm::vec3 s = engine::Camera::main()->WorldToScreenPoint(corner);
        lo = glm::min(lo, glm::vec2(s));
        hi = glm::max(hi, glm::vec2(s));
    }
    const float perUnit = (hi.x - lo.x) / rect.rect().width;
    const glm::vec2 half =
        0.5f * perUnit * glm::vec2(text.preferredWidth(), text.fontSize() * 1.2f);
    const glm::vec2 mid = 0.5f * (lo + hi);
    return {mid - half, mid + half};
}

class BoardLabelSizeTest : public hexpulse::test::BoardFixture {
protected:
    BoardLabelSizeTest() {
        auto& go = engine::GameObject::Create("Main Camera");
        go.SetTag("MainCamera");
        go.AddComponent<engine::Camera>().SetBackgroundColor({0.1f, 0.16f, 0.3f, 1.0f});
        engine::Instantiate("MainCameraHandler");
        Service::Camera().EnableCamera(CameraPlacement::Main);
        flow->SetState(GameState::Prepare);
    }
    ~BoardLabelSizeTest() override {
        engine::Screen::aspectWidth = engine::Screen::aspectHeight = 0;
        engine::Screen::SetWindowSize(720, 1280);
    }
};

TEST_F(BoardLabelSizeTest, EveryLabelOnTheBoardIsReadableInEveryWindow) {
    const auto funnel = ConfigsData::LevelFunnel()->LevelFunnels.at(0);
    const LevelGroupPrefab boards[] = {funnel->NonLoopedLevelGroups.front(),
                                       funnel->LoopedLevelGroups.back()};
    const glm::ivec2 windows[] = {{607, 1080}, {720, 1280}, {1200, 700}};
    for (const glm::ivec2 window : windows) {
        RenderSystem& r = RenderSystem::Install(app.app(), {.backend = Backend::Offscreen,
                                                            .width = window.x,
                                                            .height = window.y,
                                                            .title = "labels",
                                                            .aspectWidth = 9,
                                                            .aspectHeight = 16});
        for (const LevelGroupPrefab& group : boards) {
            const std::string where =
                group.Template + " at " + std::to_string(window.x) + "x" + std::to_string(window.y);
            levelData = group.Data->LevelsData.at(0);
            service->ResetBoardSave();
            Board& board = Build();
            // Everything open, every building's upgrade panel up.
            int buildings = 0;
            for (const auto& [key, ref] : board.Grid()) {
                ref->SetLocked(false);
                if (auto* b = dynamic_cast<BuildingElement*>(ref->CellElement.get())) {
                    b->UpgradeElement();
                    ++buildings;
                }
            }
            ASSERT_GT(buildings, 0) << where;
            board.OnBoardSetupChanged.Invoke();
            app.Step(3);
            if (const char* dir = std::getenv("HEXPULSE_SHOTS"))
                r.SaveScreenshot(std::filesystem::path(dir) / ("labels " + where + ".png"));
            const auto& glyphs = r.lastDrawList().glyphs();
            ASSERT_GT(glyphs.size(), 20u) << where;
            int smallest = 1000;
            for (const engine::GlyphQuad& g : glyphs) smallest = std::min(smallest, g.pixelSize);
            EXPECT_GE(smallest, kMinReadablePixels) << where;
            engine::DestroyImmediate(&board.gameObject());
        }
    }
}

// A building's level, its rate and the price of the cell it stands on, when that cell is
// offered, each keep a place of their own on the cell in every window.
TEST_F(BoardLabelSizeTest, ABuildingsLevelRateAndPriceDoNotLieOverOneAnother) {
    const auto funnel = ConfigsData::LevelFunnel()->LevelFunnels.at(0);
    const glm::ivec2 windows[] = {{607, 1080}, {720, 1280}, {1200, 700}};
    for (const glm::ivec2 window : windows) {
        RenderSystem::Install(app.app(), {.backend = Backend::Offscreen,
                                          .width = window.x,
                                          .height = window.y,
                                          .title = "labels",
                                          .aspectWidth = 9,
                                          .aspectHeight = 16});
        const std::string where = std::to_string(window.x) + "x" + std::to_string(window.y);
        levelData = funnel->NonLoopedLevelGroups.front().Data->LevelsData.at(0);
        service->ResetBoardSave();
        Board& board = Build();
        std::vector<BuildingElement*> buildings;
        for (const auto& [key, ref] : board.Grid())
            if (auto* b = dynamic_cast<BuildingElement*>(ref->CellElement.get())) {
                // Its cell offered at a three-figure price, the widest a board asks.
                ref->costInfo->SetActive(true);
                ref->costText->SetText("<sprite name=\"gold\">999");
                buildings.push_back(b);
            }
        ASSERT_FALSE(buildings.empty()) << where;
        app.Step(3);
        int rates = 0;
        for (BuildingElement* b : buildings) {
            ASSERT_TRUE(b->levelText && b->levelText->isActiveAndEnabled()) << where;
            const ScreenBox written = WrittenBox(*b->levelText);
            // Only a building the pulses reach shows its rate.
            if (b->productionText && b->productionText->isActiveAndEnabled()) {
                ++rates;
                EXPECT_FALSE(written.Meets(WrittenBox(*b->productionText))) << "rate, " << where;
            }
            EXPECT_FALSE(written.Meets(WrittenBox(*b->CurrentCell->costText)))
                << "price, " << where;
        }
        EXPECT_GT(rates, 0) << where;
        engine::DestroyImmediate(&board.gameObject());
    }
}

}  // namespace
