// The HUD: texts and prices when it opens and on each stage, its buttons' service calls, and how
// it looks in preparation and in battle.
#include <gtest/gtest.h>

#include "game/battle/BattleService.h"
#include "game/battle/EnemyManager.h"
#include "game/core/ConfigsData.h"
#include "game/economy/CurrencyView.h"
#include "game/flow/BoardConfig.h"
#include "game/screens/GameplayWindow.h"
#include "game/ui/FlyingPayout.h"
#include "game/ui/ResourcesWindow.h"
#include "game/ui/UiBuilder.h"
#include "tests/game/screens/ScreensFixture.h"

using namespace game;

namespace {

class GameplayWindowTest : public hexpulse::test::ScreensFixture {
protected:
    GameplayWindow& Open(int gold) {
        Service::Wallet().SetInitialWalletSetup();
        Service::Wallet().Add(CurrencyType::Gold,
                              gold - Service::Wallet().GetAmountOf(CurrencyType::Gold));
        Service::GameFlow().SetState(GameState::Prepare);
        GameplayWindow& hud = Service::UI().CreateWindow<GameplayWindow>(WindowGroup::Default);
        app.Step(2);
        return hud;
    }
    static std::string Price(int cost) { return "<sprite name=\"gold\">" + std::to_string(cost); }
    static engine::Color ColorOf(const engine::Ref<engine::Text>& t) { return t->color(); }
    int Gold() { return Service::Wallet().GetAmountOf(CurrencyType::Gold); }
    const BoardConfig& Board() { return *ConfigsData::Board(); }
};

TEST_F(GameplayWindowTest, OpensInPreparationWithPricesColouredByWhatGoldAffords) {
    Service::BoardService().NodePurchasedCount = 2;
    GameplayWindow& hud = Open(60);
    EXPECT_EQ(hud._levelText->text(), "Level 1");
    EXPECT_EQ(hud._waveText->text(),
              "1/" + std::to_string(Service::Level().TotalWaves()) + " Wave");
    EXPECT_EQ(hud._stageText->text(), "Prepare");
    EXPECT_EQ(hud.stagePopUpText->text(), "Prepare");
    EXPECT_FALSE(hud.stagePopUpRewardView->activeSelf());
    EXPECT_EQ(hud._exploreCostText->text(), Price(Board().ExploreCost(1)));
    EXPECT_EQ(hud._buyNodeCostText->text(),
              Price(Board().BuyNodeCost(2)));  // 100: the run's third node
    EXPECT_EQ(ColorOf(hud._exploreCostText), GameplayWindow::CanAffordColor);
    EXPECT_EQ(ColorOf(hud._buyNodeCostText), GameplayWindow::CannotAffordColor);
    // Gold changes recolour; other currencies do not matter.
    Service::Wallet().Add(CurrencyType::Gold, 40);
    EXPECT_EQ(ColorOf(hud._buyNodeCostText), GameplayWindow::CanAffordColor);

    EXPECT_EQ(hud.GetFlyingCurrencyTarget(CurrencyType::Gold),
              hud._coinsIndicator->FlyingCurrencyTarget().get());
    EXPECT_NE(hud.GetFlyingCurrencyTarget(CurrencyType::Wood), nullptr);
    EXPECT_NE(hud.GetFlyingCurrencyTarget(CurrencyType::Crystal), nullptr);
    EXPECT_EQ(hud.GetFlyingCurrencyTarget(CurrencyType::Gems), nullptr);
    EXPECT_EQ(hud.GetCurrencyIndicator(CurrencyType::Coin), nullptr);

    // The level's payouts (castle coin, deposits) fly into this HUD's counters while it stands,
    // and never into a HUD that is gone: with no other counter up they find none. (The gone
    // HUD's address may be handed out again, so the test names where they go, not where they do
    // not.)
    engine::RectTransform* gold = hud.GetFlyingCurrencyTarget(CurrencyType::Gold);
    EXPECT_EQ(FlyingPayout::Target(CurrencyType::Gold), gold);
    engine::DestroyImmediate(&hud.gameObject());
    EXPECT_EQ(FlyingPayout::Target(CurrencyType::Gold), nullptr);
}

// A payout the HUD has no counter for, or one after the HUD is gone, finds no target and pays at
// once; it never brings the lobby's bar up over the level. An open bar still takes its kinds.
TEST_F(GameplayWindowTest, PayoutsWithoutAHudCounterOpenNoResourcesBar) {
    GameplayWindow& hud = Open(30);
    auto bars = [] {
        int n = 0;
        for (const auto& r : Service::UI().CurrentWindows())
            n += dynamic_cast<ResourcesWindow*>(r.get()) != nullptr;
        return n;
    };
    EXPECT_EQ(FlyingPayout::Target(CurrencyType::Gems), nullptr);
    EXPECT_EQ(bars(), 0);
    engine::DestroyImmediate(&hud.gameObject());
    EXPECT_EQ(FlyingPayout::Target(CurrencyType::Gold), nullptr);
    EXPECT_EQ(bars(), 0);

    auto& bar = Service::UI().CreateWindow<ResourcesWindow>(WindowGroup::Overlay);
    EXPECT_EQ(FlyingPayout::Target(CurrencyType::Gems),
              bar.GetFlyingCurrencyTarget(CurrencyType::Gems));
    EXPECT_NE(FlyingPayout::Target(CurrencyType::Gems), nullptr);
    EXPECT_EQ(bars(), 1);
}

TEST_F(GameplayWindowTest, ExploreAndNextStageAndBackToPreparation) {
    GameplayWindow& hud = Open(30);
    const int first = Board().ExploreCost(1);
    ASSERT_TRUE(ui.ClickButton("ExploreButton"));
    EXPECT_EQ(Gold(), 30 - first);
    ASSERT_TRUE(ui.ClickButton("ExploreButton"));
    EXPECT_EQ(Gold(), 30 - first - Board().ExploreCost(2));
    EXPECT_EQ(hud._exploreCount, 3);
    EXPECT_EQ(hud._exploreCostText->text(), Price(Board().ExploreCost(3)));

    ASSERT_TRUE(ui.ClickButton("NextStageButton"));
    EXPECT_EQ(Service::GameFlow().State, GameState::Gameplay);
    EXPECT_FALSE(Active("NextStageButton"));
    EXPECT_FALSE(Active("ExploreButton"));
    EXPECT_FALSE(Active("BuyNodeButton"));
    EXPECT_FALSE(hud._stageText->gameObject().activeSelf());
    EXPECT_EQ(hud.stagePopUpText->text(), "Battle");

    Service::GameFlow().SetState(GameState::WaveComplete);
    EXPECT_EQ(hud.stagePopUpText->text(), "Wave Completed");
    EXPECT_EQ(hud.stagePopUpRewardText->text(), "x30");  // the gold the next preparation grants
    EXPECT_TRUE(hud.stagePopUpRewardView->activeSelf());
    EXPECT_TRUE(hud.confettiFx->activeSelf());

    Service::Level().SetCurrentWaveId(1);
    Service::GameFlow().SetState(GameState::Prepare);
    EXPECT_TRUE(Active("NextStageButton"));
    EXPECT_TRUE(Active("ExploreButton"));
    EXPECT_EQ(hud._exploreCostText->text(), Price(first));  // explore starts again each wave
    EXPECT_EQ(hud._waveText->text(),
              "2/" + std::to_string(Service::Level().TotalWaves()) + " Wave");
    EXPECT_EQ(hud._stageText->text(), "Prepare");
    EXPECT_FALSE(hud.stagePopUpRewardView->activeSelf());
}

TEST_F(GameplayWindowTest, CastleWaveAnnouncesACastleRaid) {
    auto& battle = Add<BattleService>();
    auto enemies = std::make_shared<EnemyManager>();
    battle.SetEnemyManager(enemies);
    GameplayWindow& hud = Open(30);
    const struct {
        bool castle;
        const char* label;
    } cases[] = {{true, "Castle Raid!"}, {false, "Battle"}};
    for (const auto& c : cases) {
        enemies->CanAttackCastle = c.castle;
        Service::GameFlow().SetState(GameState::Prepare);
        Service::GameFlow().StartBattle();
        EXPECT_EQ(hud.stagePopUpText->text(), c.label);
        EXPECT_EQ(hud._stageText->text(), c.label);
    }
}

TEST_F(GameplayWindowTest, PressesWithTooLittleGoldOrOutsidePreparationChangeNothing) {
    GameplayWindow& hud = Open(3);
    ASSERT_TRUE(ui.ClickButton("ExploreButton"));
    ASSERT_TRUE(ui.ClickButton("BuyNodeButton"));
    EXPECT_EQ(Gold(), 3);
    EXPECT_EQ(hud._exploreCount, 1);
    EXPECT_EQ(Service::BoardService().NodePurchasedCount, 0);

    Service::GameFlow().SetState(GameState::WaveComplete);
    hud.OnNextStageButton();
    EXPECT_EQ(Service::GameFlow().State, GameState::WaveComplete);
}

TEST_F(GameplayWindowTest, NodeWithNowhereToGoCostsNothing) {
    // No board in play: there is no cell for the node, so the purchase is refused before paying.
    GameplayWindow& hud = Open(500);
    ASSERT_TRUE(ui.ClickButton("BuyNodeButton"));
    EXPECT_EQ(Gold(), 500);
    EXPECT_EQ(Service::BoardService().NodePurchasedCount, 0);
    EXPECT_EQ(hud._buyNodeCostText->text(), Price(Board().BuyNodeCost(0)));
}

TEST_F(GameplayWindowTest, WinAndLoseButtonsEndTheLevel) {
    int& wins = CountRuns(FlowSequence::WinGame);
    int& losses = CountRuns(FlowSequence::LoseGame);
    GameplayWindow& hud = Open(30);
    hud._winButton->gameObject().SetActive(true);
    ASSERT_TRUE(ui.ClickButton("WinButton"));
    EXPECT_EQ(wins, 1);
    Service::GameFlow().SetState(GameState::Gameplay);
    hud._loseButton->gameObject().SetActive(true);
    ASSERT_TRUE(ui.ClickButton("LoseButton"));
    EXPECT_EQ(losses, 1);
}

TEST_F(GameplayWindowTest, LooksLikeAHudInPreparationAndInBattle) {
    Open(30);
    app.Step(30);  // the stage pop-up is fully in
    Shot("hud-prepare");
    // Start-battle button (green) at the bottom centre, clear of its label.
    EXPECT_TRUE(Near(At(170, 1280 - 98), Byte(game::ui::colors::Green))) << "start battle";
    // Explore (blue) bottom left, buy node (purple) bottom right, above the start button.
    EXPECT_TRUE(Near(At(45, 1280 - 300), Byte(game::ui::colors::Blue))) << "explore";
    EXPECT_TRUE(Near(At(675, 1280 - 300), Byte({0.5f, 0.3f, 0.78f, 1.0f}))) << "buy node";
    // The yellow explore price (30 gold affords it) inside its dark pill.
    bool yellow = false;
    for (int x = 120; x < 260 && !yellow; ++x)
        for (int y = 1280 - 235; y < 1280 - 200 && !yellow; ++y)
            yellow = Near(At(x, y), {255, 235, 4, 255}, 60);
    EXPECT_TRUE(yellow) << "explore price";
    // The stage pop-up's panel in the middle.
    EXPECT_TRUE(Near(At(360 - 270, 640 - 160), Byte(game::ui::colors::Panel), 20)) << "pop-up";

    ASSERT_TRUE(ui.ClickButton("NextStageButton"));
    app.Step(30);
    Shot("hud-battle");
    EXPECT_FALSE(Near(At(170, 1280 - 98), Byte(game::ui::colors::Green))) << "start battle hidden";
    EXPECT_FALSE(Near(At(45, 1280 - 300), Byte(game::ui::colors::Blue))) << "explore hidden";
    EXPECT_TRUE(Near(At(360 - 270, 640 - 160), Byte(game::ui::colors::Panel), 20))
        << "battle pop-up";
}

}  // namespace
