// Presses on the board as a person makes them with a mouse: through the input system and the touch
// service, timed in frames of the stepped clock, the release polled by the board.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/InputSystem.h"
#include "game/board/BuildingElement.h"
#include "game/input/TouchService.h"
#include "tests/game/board/BoardPlayFixture.h"

using namespace game;

namespace {

class BoardPressTest : public hexpulse::test::BoardPlayFixture {
public:
    BoardPressTest() {
        // Registered before the board is built, which subscribes to it.
        touch = &Add<TouchService>();
        Build();
        flow->SetState(GameState::Prepare);
        ring = Ring();
    }
    // One frame as the service loop runs it: the touch service, then the board.
    void Frame() {
        app.Step();
        touch->OnUpdate();
        board->OnUpdate(engine::Time::deltaTime);
    }
    // The button goes down on `from`, stays down `seconds` without moving, then the pointer goes
    // to `to` and the button comes up there.
    void Press(const Cell& from, float seconds, const Cell& to) {
        const glm::vec2 down(ScreenOf(from)), up(ScreenOf(to));
        in.InjectMouseButton(0, true, down);
        Frame();
        const int held = static_cast<int>(std::lround(seconds * 64.0f));
        for (int i = 1; i < held; ++i) Frame();
        liftedWhileHeld = from.CellElement.get() == nullptr;
        if (up != down) {
            in.InjectMouseMove(up);
            Frame();
        }
        in.InjectMouseButton(0, false, up);
        Frame();
    }
    TouchService* touch = nullptr;
    engine::InputSystem& in = engine::InputSystem::Current();
    std::vector<Cell*> ring;
    bool liftedWhileHeld = false;
};

TEST_F(BoardPressTest, AnOrdinaryClickOpensTheUpgradePanelAndADeliberateHoldLifts) {
    auto& barracks = Place<BuildingElement>(*ring[0], Element("Barracks"));
    ASSERT_TRUE(barracks.CanUpgrade);
    struct Case {
        float seconds;  // how long the button stays down
        bool lifts;
    };
    // Clicks of a mouse last a tenth to a quarter of a second, a slow one a little more; a hold
    // that means to lift lasts half a second or longer.
    const Case cases[] = {{0.06f, false}, {0.12f, false}, {0.2f, false}, {0.25f, false},
                          {0.3f, false},  {0.5f, true},   {1.0f, true}};
    Cell* home = ring[0];
    for (const Case& c : cases) {
        barracks.costInfo->SetActive(false);
        Cell* other = home == ring[0] ? ring[2] : ring[0];
        // A click is released where it went down; a hold is carried to the next cell.
        Press(*home, c.seconds, c.lifts ? *other : *home);
        EXPECT_EQ(liftedWhileHeld, c.lifts) << c.seconds << " s";
        EXPECT_EQ(barracks.costInfo->activeSelf(), !c.lifts) << c.seconds << " s";
        if (c.lifts) home = other;
        EXPECT_EQ(barracks.CurrentCell.get(), home) << c.seconds << " s";
        EXPECT_EQ(home->CellElement.get(), &barracks) << c.seconds << " s";
        EXPECT_FALSE(board->IsDragging());
    }
}

}  // namespace
