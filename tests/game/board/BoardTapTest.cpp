#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/input/TouchService.h"
#include "tests/game/board/BoardFixture.h"

using namespace game;

namespace {

// The board seen from above as the game's camera sees it, with taps going through the touch
// service.
class BoardTapTest : public hexpulse::test::BoardFixture {
protected:
    BoardTapTest() {
        touch = &Add<TouchService>();
        auto& go = engine::GameObject::Create("Main Camera");
        go.SetTag("MainCamera");
        go.transform().SetPosition({0.0f, 20.0f, 0.0f});
        go.transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
        camera = &go.AddComponent<engine::Camera>();
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        flow->SetState(GameState::Prepare);
    }
    glm::vec2 ScreenOf(const Cell& cell) const {
        const glm::vec3 p = camera->WorldToScreenPoint(cell.transform().position());
        return {p.x, p.y};
    }
    void Tap(glm::vec2 at) {
        in.InjectTouchDown(0, at);
        Frame();
        in.InjectTouchUp(0, at);
        Frame();
    }
    void Frame() {
        app.Step();
        touch->OnUpdate();
    }
    TouchService* touch = nullptr;
    engine::Camera* camera = nullptr;
    engine::InputSystem& in = engine::InputSystem::Current();
};

TEST_F(BoardTapTest, ATapRaysToTheCellUnderIt) {
    Board& board = Build();
    Cell* source = board.CellAt(glm::ivec2(2, 2));
    struct Case {
        glm::ivec2 coord;
        bool selected;
    };
    const Case cases[] = {
        {{2, 2}, true},                   // the source
        {{3, 2}, true},                   // an odd column, half a cell further up
        {{4, 4}, true},                   // a locked corner cell
        {{1, 0}, true}, {{0, 0}, false},  // the hole has no ground to hit
    };
    for (const Case& c : cases) {
        Cell* cell = board.CellAt(c.coord);
        ASSERT_TRUE(cell);
        in.InjectTouchDown(0, ScreenOf(*cell));
        Frame();
        EXPECT_EQ(board.CurrentSelectedCell(), c.selected ? cell : nullptr)
            << c.coord.x << "," << c.coord.y;
        in.InjectTouchUp(0, ScreenOf(*cell));
        Frame();
        board.OnUpdate(0.0f);  // the release is polled by the board
    }
    // Between the cells of a column, a point just inside one cell's hexagon finds that cell.
    const glm::vec3 edge = source->transform().position() + glm::vec3(0.0f, 0.0f, 0.8f);
    const glm::vec3 s = camera->WorldToScreenPoint(edge);
    in.InjectTouchDown(0, {s.x, s.y});
    Frame();
    EXPECT_EQ(board.CurrentSelectedCell(), source);
}

TEST_F(BoardTapTest, ATapOnTheUiNeverReachesTheBoard) {
    Board& board = Build();
    Cell* cell = board.CellAt(glm::ivec2(2, 2));
    // A panel over the whole screen, as a window would be.
    auto& canvasGo = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvasGo.AddComponent<engine::Canvas>().SyncToScreen();
    auto& panel =
        engine::GameObject::CreateWith<engine::RectTransform>("Panel", &canvasGo.transform());
    static_cast<engine::RectTransform&>(panel.transform()).StretchToParent();
    panel.AddComponent<engine::Image>();
    Frame();
    in.InjectTouchDown(0, ScreenOf(*cell));
    Frame();
    EXPECT_EQ(board.CurrentSelectedCell(), nullptr);
    in.InjectTouchUp(0, ScreenOf(*cell));
    Frame();
    board.OnUpdate(0.0f);

    engine::DestroyImmediate(&canvasGo);
    in.InjectTouchDown(0, ScreenOf(*cell));
    Frame();
    EXPECT_EQ(board.CurrentSelectedCell(), cell) << "without the panel the same tap lands";
}

TEST_F(BoardTapTest, ADestroyedBoardIsNeverTouched) {
    Board& board = Build();
    const glm::vec2 at = ScreenOf(*board.CellAt(glm::ivec2(2, 2)));
    ASSERT_GE(touch->OnTouchBegin.Count(), 1u);
    engine::DestroyImmediate(&board.gameObject());
    EXPECT_EQ(touch->OnTouchBegin.Count(), 0u)
        << "the board and everything on it left the touch service";
    EXPECT_EQ(touch->OnTouch.Count(), 0u);
    EXPECT_EQ(service->GetBoard(), nullptr);
    // Touches, state changes and frames after its death reach nothing.
    Tap(at);
    flow->SetState(GameState::Gameplay);
    service->OnUpdate();
    app.Step();
    SUCCEED();
}

}  // namespace
