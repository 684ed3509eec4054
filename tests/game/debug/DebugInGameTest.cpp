// The debug menu switched on in the whole game, booted headless from an empty data folder: opened
// by three taps in the corner, it adds to the wallet, starts another level and wins it through
// the game's own sequences.
#include <limits>
#include <memory>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/ui/InputField.h"
#include "game/boot/GameContent.h"
#include "game/core/ConfigPath.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/debug/DebugService.h"
#include "game/economy/WalletService.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/LevelGroup.h"
#include "game/flow/LevelService.h"
#include "game/platform/ServerTimeConfig.h"
#include "game/screens/GameplayWindow.h"
#include "game/screens/LevelCompletedWindow.h"
#include "game/ui/UIService.h"
#include "tests/support/TestApp.h"
#include "tests/support/UiTestHelpers.h"

using namespace game;
using hexpulse::test::UiDriver;

namespace {

// Matches the exact type, so a window of a derived class does not count, and one that is already
// closing is taken as gone.
template <typename T>
bool IsOpen() {
    for (const auto& r : Service::UI().CurrentWindows())
        if (const Window* w = r.get(); w && typeid(*w) == typeid(T) && !w->IsClosing) return true;
    return false;
}

class DebugInGameTest : public ::testing::Test {
protected:
    DebugInGameTest() {
        ConfigsData::ResetForTests();
        RegisterGameContent();
        // The clock asks nobody: the test stays on this machine.
        engine::Resources::Inject(ConfigPath::ServerTime, std::make_shared<ServerTimeConfig>());
        engine::SceneLoader::LoadScene(Scenes::Preload);
        booted = app.StepUntilReal([] {
            if (!Service::TryGet<GameFlowService>() || UiDriver::Find("SceneLoadingWindow"))
                return false;
            LevelGroup* group = Service::Level().CurrentLevelGroup.get();
            return Service::GameFlow().State == GameState::Prepare && group && group->EnemyManager;
        });
    }
    ~DebugInGameTest() override {
        debug.reset();
        ConfigsData::ResetForTests();
    }
    // Three taps in the corner, once the first second of the run has passed.
    ::testing::AssertionResult OpenMenuByTaps() {
        app.Step(2 * 64);
        debug = std::make_unique<DebugService>();
        for (int i = 0; i < 3; ++i) ui.Tap({10.0f, 10.0f});
        if (!debug->LastMenu()) return ::testing::AssertionFailure() << "no menu opened";
        app.Step();
        return ::testing::AssertionSuccess();
    }
    // Types the number and starts it; true once its level group is in play.
    bool StartLevel(const std::string& number) {
        auto* field =
            UiDriver::Find(Main("Level number/Input"))->GetComponent<engine::InputField>();
        field->SetText(number);
        const LevelGroup* before = Service::Level().CurrentLevelGroup.get();
        if (!ui.ClickButton(Main("Start Level/Button"))) return false;
        return app.StepUntil(
            [&] {
                LevelGroup* group = Service::Level().CurrentLevelGroup.get();
                return group && group != before && group->EnemyManager && IsOpen<GameplayWindow>();
            },
            64);
    }
    static std::string Main(const std::string& element) {
        return "DebugMenu/Main menu/Panel/Content/" + element;
    }

    // Declared first, so it is built before the members that need it and destroyed after them.
    hexpulse::test::TestApp app;
    UiDriver ui{app.app()};
    bool booted = false;
    std::unique_ptr<DebugService> debug;
};

TEST_F(DebugInGameTest, OpensOverTheHudAndDrivesTheLevelsAndTheWallet) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(OpenMenuByTaps());

    ASSERT_TRUE(ui.ClickButton(Main("Wallet/Button")));
    app.Step();
    const int gold = Service::Wallet().GetAmountOf(CurrencyType::Gold);
    ASSERT_GT(gold, 0);
    ASSERT_TRUE(ui.ClickButton("DebugMenu/Wallet/Panel/Content/Gold/Button"));  // adds its amount
    EXPECT_EQ(Service::Wallet().GetAmountOf(CurrencyType::Gold), 2 * gold);
    ASSERT_TRUE(ui.ClickButton("DebugMenu/Wallet/Panel/BackButton"));
    app.Step();

    ASSERT_TRUE(StartLevel("2"));
    EXPECT_EQ(Service::Level().CurrentLevelNo(), 2);

    ASSERT_TRUE(ui.ClickButton(Main("Win Game/Button")));
    ASSERT_TRUE(app.StepUntil([] { return IsOpen<LevelCompletedWindow>(); }, 4 * 64));
    EXPECT_EQ(Service::Level().CurrentLevelNo(), 3);
    ASSERT_TRUE(ui.ClickButton("DebugMenu/Main menu/Panel/CloseButton"));
    app.Step();
    EXPECT_FALSE(UiDriver::Find("DebugMenu"));
}

// The largest number the input takes, started and won: the win holds it instead of overflowing
// (the sanitizer build reports any overflow on the way).
TEST_F(DebugInGameTest, TheLargestLevelNumberStartedAndWonStaysTheLargest) {
    constexpr int kMax = std::numeric_limits<int>::max();
    ASSERT_TRUE(booted);
    ASSERT_TRUE(OpenMenuByTaps());
    ASSERT_TRUE(StartLevel("2147483647"));
    ASSERT_EQ(Service::Level().CurrentLevelNo(), kMax);
    ASSERT_TRUE(ui.ClickButton(Main("Win Game/Button")));
    ASSERT_TRUE(app.StepUntil([] { return IsOpen<LevelCompletedWindow>(); }, 4 * 64));
    EXPECT_EQ(Service::Level().CurrentLevelNo(), kMax);
    EXPECT_EQ(Service::GameFlow().State, GameState::Won);
    app.Step(64);  // the save is written, the window stays
    EXPECT_TRUE(IsOpen<LevelCompletedWindow>());
}

}  // namespace
