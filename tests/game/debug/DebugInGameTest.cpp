// The debug menu switched on in the whole game, booted headless from an empty data folder: opened
// by three taps in the corner, it adds to the wallet, starts another level and wins it through
// the game's own sequences.
#include <memory>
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
    // The order matters: the content is registered and the clock's configuration injected before
    // the scene loads, so that booting finds them. A constructor cannot use fatal assertions, so
    // the outcome is kept in booted for the test to check.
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
        // Lets go of the service while the app and the configurations it may use still exist.
        debug.reset();
        ConfigsData::ResetForTests();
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
    // Tap stamps start at 0, so within the first second a single tap would open the menu and the
    // three taps would prove nothing.
    app.Step(2 * 64);  // the first second of the run has passed
    debug = std::make_unique<DebugService>();
    for (int i = 0; i < 3; ++i) ui.Tap({10.0f, 10.0f});
    ASSERT_NE(debug->LastMenu(), nullptr);
    app.Step();

    ASSERT_TRUE(ui.ClickButton(Main("Wallet/Button")));
    app.Step();
    const int gold = Service::Wallet().GetAmountOf(CurrencyType::Gold);
    // With no gold, doubling would leave 0 and the check below would pass without any addition.
    ASSERT_GT(gold, 0);
    // The field starts with the amount held, so adding it unchanged doubles the gold: 50 would
    // become 100.
    ASSERT_TRUE(ui.ClickButton("DebugMenu/Wallet/Panel/Content/Gold/Button"));  // adds its amount
    EXPECT_EQ(Service::Wallet().GetAmountOf(CurrencyType::Gold), 2 * gold);
    ASSERT_TRUE(ui.ClickButton("DebugMenu/Wallet/Panel/BackButton"));
    app.Step();

    auto* field = UiDriver::Find(Main("Level number/Input"))->GetComponent<engine::InputField>();
    field->SetText("2");
    // Kept for comparison only; the old group may be gone once the next level is up.
    const LevelGroup* before = Service::Level().CurrentLevelGroup.get();
    ASSERT_TRUE(ui.ClickButton(Main("Start Level/Button")));
    ASSERT_TRUE(app.StepUntil(
        [&] {
            LevelGroup* group = Service::Level().CurrentLevelGroup.get();
            return group && group != before && group->EnemyManager && IsOpen<GameplayWindow>();
        },
        64));
    EXPECT_EQ(Service::Level().CurrentLevelNo(), 2);

    ASSERT_TRUE(ui.ClickButton(Main("Win Game/Button")));
    ASSERT_TRUE(app.StepUntil([] { return IsOpen<LevelCompletedWindow>(); }, 4 * 64));
    // By the time the window shows, winning level 2 has already moved the current level on to 3.
    EXPECT_EQ(Service::Level().CurrentLevelNo(), 3);
    ASSERT_TRUE(ui.ClickButton("DebugMenu/Main menu/Panel/CloseButton"));
    app.Step();
    EXPECT_FALSE(UiDriver::Find("DebugMenu"));
}

}  // namespace
