// The writing that lies on the board (prices, levels, rates, stocks, the upgrade panel) drawn
// offscreen in the window shapes a player meets, on the smallest and the largest shipped board:
// every glyph is at least as tall as a person reads without effort.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Screen.h"
#include "engine/render/RenderSystem.h"
#include "game/board/BuildingElement.h"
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

}  // namespace
