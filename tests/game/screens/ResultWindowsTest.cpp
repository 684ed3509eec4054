// The results windows from opening to continue: the reward paid and saved once when it is computed,
// continue always offered, and how both windows look.
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "game/core/ConfigsData.h"
#include "game/screens/LevelCompletedRewards.h"
#include "game/screens/LevelCompletedWindow.h"
#include "game/screens/LevelFailedWindow.h"
#include "game/screens/MultiplierRoulette.h"
#include "game/screens/RewardConfig.h"
#include "game/ui/UiBuilder.h"
#include "tests/game/screens/ScreensFixture.h"

using namespace game;

namespace {

class ResultWindowsTest : public hexpulse::test::ScreensFixture {
protected:
    // As the win leaves it: the next level's number, the won state, the last wave's index.
    void WinLevel(int wonLevel, int waveIndex) {
        Service::Level().SetCurrentLevelNo(wonLevel + 1);
        ASSERT_EQ(Service::Level().CurrentLevelNo(), wonLevel + 1);
        Service::Level().SetCurrentWaveId(waveIndex);
        Service::GameFlow().SetState(GameState::Won);
    }
    int Coins() { return Service::Wallet().GetAmountOf(ConfigsData::Reward()->currencyType); }
};

TEST_F(ResultWindowsTest, WonLevelPaysItsWavesAtOnceAndContinueClosesWithoutPayingAgain) {
    WinLevel(3, 2);
    const int reward = ConfigsData::Reward()->GetReward(3, 3);
    ASSERT_GT(reward, 0);
    auto& window = Service::UI().CreateWindow<LevelCompletedWindow>(WindowGroup::Default);
    engine::Ref<LevelCompletedWindow> ref(&window);
    EXPECT_EQ(Coins(), reward);  // paid when computed, before the player does anything
    EXPECT_EQ(window._levelCompletedRewards->_coinsEarned, reward);
    EXPECT_EQ(window._levelCompletedRewards->_coinsLabel->text(), std::to_string(reward));
    EXPECT_TRUE(window._multiplierRoulette->multiplier->activeSelf())
        << "the gauge's sectors are drawn in the window's first frame too";
    app.Step(3);

    EXPECT_TRUE(Active("ContinueButton"));
    EXPECT_FALSE(Active("MultiplyRewardButton"));
    EXPECT_TRUE(window._multiplierRoulette->multiplier->activeSelf());
    auto task = window.CloseTask();
    ASSERT_TRUE(ui.ClickButton("ContinueButton"));
    app.Step(3);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(ref);
    EXPECT_EQ(Coins(), reward);  // the window's end pays nothing more
}

TEST_F(ResultWindowsTest, RewardSurvivesLeavingTheGameOnTheResults) {
    WinLevel(2, 0);
    const int reward = ConfigsData::Reward()->GetReward(1, 2);
    Service::UI().CreateWindow<LevelCompletedWindow>(WindowGroup::Default);
    // The player quits here: whatever the save file holds is what the next start gets.
    Service::Wallet().Add(ConfigsData::Reward()->currencyType, -Coins());
    LoadSave();
    EXPECT_EQ(Coins(), reward);
}

TEST_F(ResultWindowsTest, AGameKilledOnTheResultsStartsTheNextLevelAtItsFirstWave) {
    WinLevel(2, 3);
    ASSERT_GT(ConfigsData::Reward()->GetReward(4, 2), 0) << "the window writes the save";
    Service::UI().CreateWindow<LevelCompletedWindow>(WindowGroup::Default);
    // Killed here, before the win has gone on: the next start reads the file as it is.
    Service::Level().SetCurrentLevelNo(1);
    Service::Level().MaxReachedWaveId = 7;
    LoadSave();
    EXPECT_EQ(Service::Level().CurrentLevelNo(), 3);
    EXPECT_EQ(Service::Level().CurrentWaveId(), 0);
    EXPECT_EQ(Service::Level().MaxReachedWaveId, 0);
}

TEST_F(ResultWindowsTest, EachShownWindowPaysOnceAndTheCounterShowsTheMultipliedCoins) {
    WinLevel(1, 1);
    const int reward = ConfigsData::Reward()->GetReward(2, 1);
    auto& first = Service::UI().CreateWindow<LevelCompletedWindow>(WindowGroup::Default);
    first._levelCompletedRewards->MultiplyRewards(2.5f);
    app.Step(40);
    EXPECT_EQ(
        first._levelCompletedRewards->_coinsLabel->text(),
        LevelCompletedRewards::FormatThousands(static_cast<int>(std::nearbyint(reward * 2.5))));
    EXPECT_EQ(Coins(), reward);  // the label counts; the payout stays
    first.Close();
    app.Step(3);
    // The first window's save moved the wave on to the next level's first: win level 1 again.
    WinLevel(1, 1);
    Service::UI().CreateWindow<LevelCompletedWindow>(WindowGroup::Default);
    EXPECT_EQ(Coins(), 2 * reward);
}

TEST_F(ResultWindowsTest, ThousandsSeparators) {
    const struct {
        int value;
        const char* text;
    } cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-4200, "-4,200"}};
    for (const auto& c : cases) EXPECT_EQ(LevelCompletedRewards::FormatThousands(c.value), c.text);
}

TEST_F(ResultWindowsTest, RouletteSectorsOwnTheirEarlierBoundary) {
    auto& go = engine::GameObject::Create("Gauge");
    auto& roulette = go.AddComponent<MultiplierRoulette>();
    roulette.sectors = {{20.0f, 2.0f}, {20.0f, 3.0f}, {7.0f, 5.0f}};
    roulette.SetLastPerfectly();
    EXPECT_FLOAT_EQ(roulette.sectors.back().angleRange, 5.0f);
    const struct {
        float v;
        float multiplier;
    } cases[] = {{0.0f, 2.0f}, {0.44f, 2.0f}, {0.45f, 3.0f}, {0.95f, 5.0f}, {1.0f, 5.0f}};
    for (const auto& c : cases) {
        roulette.UpdateRotation(c.v);
        EXPECT_FLOAT_EQ(roulette.GetMultiplier(), c.multiplier) << c.v;
        EXPECT_FLOAT_EQ(roulette.LastMultiplier(), c.multiplier) << c.v;
    }
    roulette.sectors = {{10.0f, 2.0f}};  // a gap after a quarter of the sweep
    roulette.currentRotationValueNormalized = 0.5f;
    EXPECT_THROW(roulette.GetMultiplier(), std::logic_error);
}

TEST_F(ResultWindowsTest, NeedleSweepsBothWaysOverTheRange) {
    WinLevel(1, 0);
    auto& window = Service::UI().CreateWindow<LevelCompletedWindow>(WindowGroup::Default);
    MultiplierRoulette& roulette = *window._multiplierRoulette;
    float lowest = 1.0f, highest = 0.0f;
    for (int i = 0; i < 100; ++i) {
        app.Step();
        lowest = std::min(lowest, roulette.currentRotationValueNormalized);
        highest = std::max(highest, roulette.currentRotationValueNormalized);
        const float z = roulette.rotationRoot->localEulerAngles().z;
        const float expected = -(roulette.currentRotationValueNormalized - 0.5f) * 45.0f;
        EXPECT_NEAR(std::remainder(z - expected, 360.0f), 0.0f, 1e-3f);
    }
    EXPECT_LT(lowest, 0.05f);
    EXPECT_GT(highest, 0.95f);
}

TEST_F(ResultWindowsTest, LostLevelWindowOnlyCloses) {
    Service::GameFlow().SetState(GameState::Lost);
    auto& window = Service::UI().CreateWindow<LevelFailedWindow>(WindowGroup::Default);
    engine::Ref<LevelFailedWindow> ref(&window);
    app.Step(3);
    auto task = window.CloseTask();
    ASSERT_TRUE(ui.ClickButton("ContinueButton"));
    app.Step(3);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(ref);
}

TEST_F(ResultWindowsTest, BothResultsLookLikeResults) {
    WinLevel(3, 2);
    Service::UI().CreateWindow<LevelCompletedWindow>(WindowGroup::Default);
    app.Step(20);
    Shot("level-completed");
    // Panel, coin counter plate, a sector of the gauge and the green continue button.
    EXPECT_TRUE(Near(At(60, 640), Byte(ui::colors::Panel), 20)) << "panel";
    EXPECT_TRUE(Near(At(190, 900), Byte(ui::colors::Green))) << "continue";
    // The needle's sectors: the orange middle one above the hub.
    EXPECT_TRUE(Near(At(330, 515), Byte(ui::colors::Orange))) << "gauge";
    // The coin icon sits at the left of the counter plate, in the coin's own colour.
    const engine::Sprite* coin = engine::SpriteLibrary::Current().Find("Icon_Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_TRUE(Near(At(234, 250 + 130 + 30), Byte(coin->color), 40)) << "coin icon";

    Service::UI().CloseAll();
    app.Step(3);
    Service::GameFlow().SetState(GameState::Lost);
    Service::UI().CreateWindow<LevelFailedWindow>(WindowGroup::Default);
    app.Step(20);
    Shot("level-failed");
    EXPECT_TRUE(Near(At(60, 640), Byte(ui::colors::Panel), 20)) << "panel";
    EXPECT_TRUE(Near(At(190, 740), Byte(ui::colors::Green))) << "continue";
    EXPECT_TRUE(Near(At(10, 10), {0, 0, 0, 255}, 12)) << "dim";
}

}  // namespace
