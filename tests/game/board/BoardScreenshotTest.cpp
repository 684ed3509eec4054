// The level-1 board drawn offscreen at phone size: grass where cells are open, slate where they are
// locked, the background through holes, the violet crystal on the source.
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/VirtualCamera.h"
#include "game/board/PulseElement.h"
#include "game/flow/LevelFunnelConfig.h"
#include "game/flow/LevelGroupData.h"
#include "game/input/CameraHandler.h"
#include "tests/game/board/BoardFixture.h"

using namespace game;
using engine::render::Backend;
using engine::render::RenderSystem;

namespace {

// Sets up the renderer, the camera and the level data but builds no board; each test calls Build()
// itself and steps some frames before it reads pixels.
class BoardScreenshotTest : public hexpulse::test::BoardFixture {
protected:
    BoardScreenshotTest()
        : r(RenderSystem::Install(app.app(), {Backend::Offscreen, 720, 1280, "board"})) {
        auto& go = engine::GameObject::Create("Main Camera");
        go.SetTag("MainCamera");
        camera = &go.AddComponent<engine::Camera>();
        camera->SetBackgroundColor({0.1f, 0.16f, 0.3f, 1.0f});
        auto handler = engine::Instantiate("MainCameraHandler");
        Service::Camera().EnableCamera(CameraPlacement::Main);
        const auto& funnel = ConfigsData::LevelFunnel()->LevelFunnels.at(0);
        levelData = funnel->NonLoopedLevelGroups.at(0).Data->LevelsData.at(0);
        flow->SetState(GameState::Prepare);
    }
    // The offset is in world units and is added before projection, so a sample keeps its place on
    // the cell at any camera size. An unreadable pixel fails the test but yields a default colour,
    // so the run goes on.
    engine::Color32 PixelAt(const Cell& cell, glm::vec3 offset = glm::vec3(0.0f)) {
        const glm::vec3 s = camera->WorldToScreenPoint(cell.transform().position() + offset);
        auto p = r.ReadPixel(static_cast<int>(s.x), static_cast<int>(s.y));
        EXPECT_TRUE(p.has_value());
        return p.value_or(engine::Color32{});
    }
    // Compares channel by channel and ignores alpha. Grass and slate lie about 105 apart in green
    // (0.72 and 0.31 of 255), more than twice the default tolerance, so no pixel can pass for
    // both.
    static bool Near(engine::Color32 a, engine::Color32 b, int tol = 40) {
        return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol &&
               std::abs(a.b - b.b) <= tol;
    }
    // Bound in the initialiser list, so the renderer is installed before the constructor creates
    // the camera.
    RenderSystem& r;
    engine::Camera* camera = nullptr;
};

TEST_F(BoardScreenshotTest, TheFirstBoardShowsItsCellsInTheirStates) {
    Board& board = Build();
    app.Step(2);
    // The layout's camera size, or more where the board needs it to clear the HUD's bars.
    EXPECT_GE(camera->orthographicSize(), levelData.BoardLayout->CameraOrthoSize);
    if (const char* dir = std::getenv("HEXPULSE_BOARD_SCREENSHOT")) r.SaveScreenshot(dir);

    const engine::Color32 grass = engine::ToColor32({0.42f, 0.72f, 0.33f, 1.0f});
    const engine::Color32 slate = engine::ToColor32({0.27f, 0.31f, 0.38f, 1.0f});
    const engine::Color32 crystal = engine::ToColor32({0.62f, 0.32f, 0.95f, 1.0f});
    // Must equal the colour the constructor gives the camera, since holes are recognised by it.
    const engine::Color32 background = engine::ToColor32({0.1f, 0.16f, 0.3f, 1.0f});
    int open = 0, locked = 0, holes = 0;
    for (const auto& [key, ref] : board.Grid()) {
        const Cell& cell = *ref;
        // Off the centre, beside whatever stands on the cell and the price label.
        const glm::vec3 side(-0.62f, 0.0f, 0.2f);
        // Holes are tested first, whatever their lock says. The tolerance is 12 because slate is
        // only about 43 away in red and 38 in green, too close for the default of 40 to separate
        // clearly.
        if (cell.CellState == CellState::Hole) {
            EXPECT_TRUE(Near(PixelAt(cell), background, 12)) << key;
            ++holes;
        } else if (cell.IsLocked && !cell.costInfo->activeSelf()) {
            // A locked cell with its price showing matches no branch and is not counted, and
            // neither is an open cell with a pulse element on it.
            EXPECT_TRUE(Near(PixelAt(cell, side), slate)) << key;
            ++locked;
        } else if (!cell.IsLocked && !cell.CellElement.As<PulseElement>()) {
            const auto px = PixelAt(cell, side);
            EXPECT_TRUE(Near(px, grass))
                << key << " " << int(px.r) << "," << int(px.g) << "," << int(px.b);
            ++open;
        }
    }
    // These minimums keep the loop from passing on a board where a branch was hardly reached: at
    // least 6 open cells, 4 locked ones and 2 holes.
    EXPECT_GE(open, 6);
    EXPECT_GT(locked, 3);
    EXPECT_GT(holes, 1);
    Cell* source = board.PulseSources.at(0)->CurrentCell.get();
    const auto px = PixelAt(*source, {0.0f, 0.0f, 0.3f});
    EXPECT_TRUE(Near(px, crystal))
        << "the crystal stands on the source " << int(px.r) << "," << int(px.g) << "," << int(px.b);
}

TEST_F(BoardScreenshotTest, APulseRunningOverAHoleLeavesItEmpty) {
    Board& board = Build();
    app.Step(2);
    const engine::Color32 background = engine::ToColor32({0.1f, 0.16f, 0.3f, 1.0f});
    std::vector<Cell*> holes;
    for (const auto& [key, ref] : board.Grid())
        if (ref->CellState == CellState::Hole) holes.push_back(ref.get());
    // Without holes the loops below would check nothing and still pass.
    ASSERT_GT(holes.size(), 1u);
    // A ring of a pulse takes in every cell of the grid at its range, holes too.
    for (Cell* hole : holes) hole->PulseListner(0);
    // The frames let whatever the pulse starts on a cell reach the picture; read at once, the
    // pixels would still show the board before it.
    app.Step(3);
    if (const char* dir = std::getenv("HEXPULSE_BOARD_SCREENSHOT")) r.SaveScreenshot(dir);
    for (Cell* hole : holes) {
        const auto px = PixelAt(*hole);
        EXPECT_TRUE(Near(px, background, 12)) << hole->gameObject().name() << " " << int(px.r)
                                              << "," << int(px.g) << "," << int(px.b);
    }
}

}  // namespace
