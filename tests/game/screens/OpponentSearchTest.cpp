// The staged opponent search: the player's card, the random wait, the found opponent, the fade and
// the level start; cancelling stops it while it still can.
#include <gtest/gtest.h>

#include "game/core/ConfigsData.h"
#include "game/flow/PlayersInfoConfig.h"
#include "game/screens/OpponentSearchWindow.h"
#include "game/screens/ProfileInfo.h"
#include "game/ui/UiBuilder.h"
#include "tests/game/screens/ScreensFixture.h"

using namespace game;

namespace {

// Checks time in frames of 1/64 s against the window's own schedule. The two counters are bound
// before the constructor body runs, so a level start or an exit is counted from the first frame
// and no real flow sequence runs.
class OpponentSearchTest : public hexpulse::test::ScreensFixture {
protected:
    OpponentSearchTest() {
        Service::GameFlow().SetState(GameState::Lobby);
        Service::PlayersInfo().SetPlayerProfileData({"Avatar_Player", "", "Ada", "Hex", 7});
        Service::PlayersInfo().SetEnemyProfileData({"Avatar_Opponent2", "", "Brick", "Hex", 4});
        // Equal ends turn the random wait into exactly 1 s, so every frame count below can be
        // fixed.
        config().OpponentSearchTime = {1.0f, 1.0f};
    }
    // Puts back the fade-out duration that one test sets to 0; the other tests count on 0.5 s.
    ~OpponentSearchTest() override { config().OpponentSearchFadeOutDuration = 0.5f; }
    static PlayersInfoConfig& config() { return *ConfigsData::PlayersInfoConfig(); }
    // The cast drops any part frame: 0.25 s gives 16 frames, 0.5 s gives 32 and 1 s gives 64.
    static int Frames(float seconds) { return static_cast<int>(seconds * 64.0f); }

    int& starts = CountRuns(FlowSequence::StartGame);
    int& exits = CountRuns(FlowSequence::ExitOpponentSearch);
};

TEST_F(OpponentSearchTest, FindsTheOpponentThenFadesAndStartsTheLevel) {
    auto& window = Service::UI().CreateWindow<OpponentSearchWindow>(WindowGroup::Default);
    // The reference turns false once the window is destroyed, which shows below that it closes by
    // itself.
    engine::Ref<OpponentSearchWindow> ref(&window);
    app.Step();
    EXPECT_FLOAT_EQ(window._currentSearchTime, 1.0f);
    EXPECT_EQ(window.playerProfile->nameText->text(), "Ada");
    EXPECT_EQ(window.playerProfile->levelText->text(), "7");
    EXPECT_EQ(window.playerProfile->profileIcon->sprite(), "Avatar_Player");
    EXPECT_FALSE(window.enemyProfile->gameObject().activeSelf());
    EXPECT_FALSE(window.fightTitle->activeSelf());
    EXPECT_TRUE(window.searchingHolder->activeSelf());
    app.Step(20);
    Shot("opponent-searching");
    EXPECT_TRUE(Near(At(60, 720), Byte(ui::colors::Panel), 20)) << "player card";
    EXPECT_TRUE(Near(At(190, 1280 - 100), Byte(ui::colors::Red))) << "cancel";

    // With the 1 + 20 frames already stepped this makes 65, one past the 64-frame search.
    app.Step(Frames(1.0f) - 20);
    EXPECT_TRUE(window.enemyProfile->gameObject().activeSelf());
    EXPECT_EQ(window.enemyProfile->nameText->text(), "Brick");
    EXPECT_FALSE(window.unknownEnemyProfile->activeSelf());
    EXPECT_FALSE(window.searchingHolder->activeSelf());
    EXPECT_TRUE(window.fightTitle->activeSelf());
    EXPECT_FALSE(window.cancelButton->interactable());

    // 0.25 s wait, then the start 0.5 s later; the fade ends 0.5 s after that.
    app.Step(Frames(0.25f) + Frames(0.5f) - 4);
    // Only 44 of the 48 frames that 0.25 s and 0.5 s make have been stepped since the check above;
    // the next six cross the start.
    EXPECT_EQ(starts, 0);
    app.Step(6);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(ref);
    app.Step(Frames(0.5f) + 4);
    EXPECT_FALSE(ref);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(exits, 0);
}

TEST_F(OpponentSearchTest, WithoutAFadeOutDelayTheLevelStartsRightAfterTheWait) {
    config().OpponentSearchFadeOutDuration = 0.0f;
    auto& window = Service::UI().CreateWindow<OpponentSearchWindow>(WindowGroup::Default);
    // 64 frames of search, 16 of waiting and 3 spare: 83 frames reach the start only if no further
    // delay is added.
    app.Step(Frames(1.0f) + Frames(0.25f) + 3);
    EXPECT_EQ(starts, 1);
    EXPECT_GT(window.canvasGroup->alpha(), 0.0f);  // still fading
}

TEST_F(OpponentSearchTest, CancelWhileSearchingLeavesWithoutStarting) {
    Service::UI().CreateWindow<OpponentSearchWindow>(WindowGroup::Default);
    app.Step(10);
    ASSERT_TRUE(ui.ClickButton("CancelButton"));
    EXPECT_EQ(exits, 1);
    // Three seconds outlast the whole 1.75 s path to a start, so a count of 0 means the search
    // really stopped.
    app.Step(Frames(3.0f));
    EXPECT_EQ(starts, 0);
}

TEST_F(OpponentSearchTest, CancelAfterTheOpponentIsFoundNoLongerStops) {
    auto& window = Service::UI().CreateWindow<OpponentSearchWindow>(WindowGroup::Default);
    // Frame 68 lies after the find at 64 and before the 0.25 s wait ends at 80, so the start is
    // still pending when the tap comes.
    app.Step(Frames(1.0f) + 4);
    ASSERT_FALSE(window.cancelButton->interactable());
    (void)ui.ClickButton("CancelButton");  // the tap reaches a disabled button
    EXPECT_EQ(exits, 0);
    app.Step(Frames(1.0f));
    EXPECT_EQ(starts, 1);
}

TEST_F(OpponentSearchTest, ClosedEarlyLeavesNoTimerBehind) {
    auto& window = Service::UI().CreateWindow<OpponentSearchWindow>(WindowGroup::Default);
    app.Step(4);
    // Destroys the object directly instead of closing the window, so the pending search has to end
    // with the object itself.
    engine::Destroy(&window.gameObject());
    app.Step(Frames(3.0f));
    EXPECT_EQ(starts, 0);
}

}  // namespace
