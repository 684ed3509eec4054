// Every shipped board, framed by its camera in the window shapes a player meets: the whole board,
// every cell's hexagon, lies between the HUD's top bar and its buttons, inside the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Screen.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/BoardConfig.h"
#include "game/flow/LevelFunnelConfig.h"
#include "game/flow/LevelGroupData.h"
#include "game/input/CameraHandler.h"
#include "game/ui/UIService.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/support/UiTestHelpers.h"

using namespace game;

namespace {

class BoardFramingTest : public hexpulse::test::BoardFixture {
protected:
    BoardFramingTest() {
        Add<UIService>();
        auto& go = engine::GameObject::Create("Main Camera");
        go.SetTag("MainCamera");
        camera = &go.AddComponent<engine::Camera>();
        engine::Instantiate("MainCameraHandler");
        Service::Camera().EnableCamera(CameraPlacement::Main);
        flow->SetState(GameState::Prepare);
    }
    // The screen settings are static and outlive the fixture, so they are put back here; otherwise
    // later tests in the same process would start with the 9:16 aspect and the last window size,
    // 1200x700.
    ~BoardFramingTest() override {
        engine::Screen::aspectWidth = engine::Screen::aspectHeight = 0;
        engine::Screen::SetWindowSize(720, 1280);
    }
    // The bottom (or top) edge of a HUD part on the screen.
    static float Edge(const std::string& name, bool top) {
        auto* rt = dynamic_cast<engine::RectTransform*>(
            &hexpulse::test::UiDriver::Find(name)->transform());
        const auto c = rt->worldCorners();
        float e = c[0].y;
        // Starting from the first corner and folding over all of them makes the result independent
        // of the corners' order. Screen y grows upwards, so the top edge is the largest y and the
        // bottom edge the smallest.
        for (const auto& p : c) e = top ? std::max(e, p.y) : std::min(e, p.y);
        return e;
    }
    engine::Camera* camera = nullptr;
};

TEST_F(BoardFramingTest, EveryBoardLiesWholeBetweenTheTopBarAndTheButtons) {
    engine::Screen::aspectWidth = 9;
    engine::Screen::aspectHeight = 16;
    engine::Instantiate("GameplayWindow",
                        &Service::UI().GetCanvas(WindowGroup::Default)->transform());
    const auto funnel = ConfigsData::LevelFunnel()->LevelFunnels.at(0);
    // A copy, so appending the looped groups leaves the shared config as it was.
    std::vector<LevelGroupPrefab> groups = funnel->NonLoopedLevelGroups;
    groups.insert(groups.end(), funnel->LoopedLevelGroups.begin(), funnel->LoopedLevelGroups.end());
    const glm::ivec2 windows[] = {{607, 1080}, {720, 1280}, {1200, 700}};
    for (const glm::ivec2 window : windows) {
        engine::Screen::SetWindowSize(window.x, window.y);
        for (const LevelGroupPrefab& group : groups) {
            const std::string where =
                group.Template + " at " + std::to_string(window.x) + "x" + std::to_string(window.y);
            levelData = group.Data->LevelsData.at(0);
            // The level is chosen and the save reset before the build, so that a board does not
            // start from what the previous group left behind.
            service->ResetBoardSave();
            Board& board = Build();
            app.Step(2);  // the virtual camera has driven the main camera, the HUD is laid out
            // Measured anew for each window and board, after the steps above, since the layout
            // follows the window size.
            const float barBottom = Edge("Header", false);
            float buttonsTop = 0.0f;
            for (const char* name : {"ExploreButton", "BuyNodeButton", "NextStageButton"})
                buttonsTop = std::max(buttonsTop, Edge(name, true));
            // Without a gap between bar and buttons no corner could pass, so the test stops here
            // instead of failing once per corner.
            ASSERT_GT(barBottom, buttonsTop) << where;
            const float r = ConfigsData::Board()->HexaRadius;
            for (const auto& [key, ref] : board.Grid()) {
                if (!ref->IsInteractable()) continue;
                const glm::vec3 centre = ref->transform().position();
                // The hexagon has two corners on the x axis at distance r and four at half of r in
                // x and 0.866 r (about √3/2) in z. With r = 1, the corner (0.5, 0.866) is again
                // about 1 from the centre.
                for (const glm::vec3 corner :
                     {glm::vec3(-r, 0, 0), glm::vec3(r, 0, 0), glm::vec3(-r / 2, 0, 0.866f * r),
                      glm::vec3(r / 2, 0, 0.866f * r), glm::vec3(-r / 2, 0, -0.866f * r),
                      glm::vec3(r / 2, 0, -0.866f * r)}) {
                    const glm::vec3 s = camera->WorldToScreenPoint(centre + corner);
                    EXPECT_GE(s.x, 0.0f) << where << " " << key;
                    // Compared with the engine's own width rather than window.x, as the fixed
                    // aspect is also in force.
                    EXPECT_LE(s.x, static_cast<float>(engine::Screen::width))
                        << where << " " << key;
                    EXPECT_GE(s.y, buttonsTop) << where << " " << key;
                    EXPECT_LE(s.y, barBottom) << where << " " << key;
                }
            }
            // Destroyed at once, so the next round does not build beside this board; the reference
            // must not be used afterwards.
            engine::DestroyImmediate(&board.gameObject());
        }
    }
}

}  // namespace
