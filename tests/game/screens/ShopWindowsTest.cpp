// The shop's upgrade cards and the hero window: what they show, what a tap buys, how they look.
#include <string>

#include <gtest/gtest.h>

#include "game/economy/ActorData.h"
#include "game/economy/HeroData.h"
#include "game/economy/UpgradesConfig.h"
#include "game/screens/HeroCardView.h"
#include "game/screens/HeroCollectionView.h"
#include "game/screens/HeroDetailsView.h"
#include "game/screens/HeroWindow.h"
#include "game/screens/HomeButtons.h"
#include "game/screens/HomeWindow.h"
#include "game/screens/TroopUpgradeWindow.h"
#include "game/ui/UiBuilder.h"
#include "tests/game/screens/ScreensFixture.h"

using namespace game;

namespace {

class ShopWindowsTest : public hexpulse::test::ScreensFixture {
protected:
    ShopWindowsTest() {
        Service::GameFlow().SetState(GameState::Lobby);
        LoadSave();
    }
};

TEST_F(ShopWindowsTest, LooksOfTheShop) {
    Service::Level().SetCurrentLevelNo(2);
    Service::Wallet().Add(CurrencyType::Coin, 30);
    Service::UI().CreateWindow<HomeWindow>(WindowGroup::Default);
    app.Step(3);
    ASSERT_TRUE(ui.ClickButton("ShopTab"));
    app.Step(5);
    Shot("shop");
}

TEST_F(ShopWindowsTest, LooksOfTheHeroes) {
    Service::Level().SetCurrentLevelNo(2);
    Service::UI().CreateWindow<HomeWindow>(WindowGroup::Default);
    app.Step(3);
    ASSERT_TRUE(ui.ClickButton("HeroTab"));
    app.Step(30);
    Shot("heroes");
}

}  // namespace
