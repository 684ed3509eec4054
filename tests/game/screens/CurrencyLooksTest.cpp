// Each currency looks like itself wherever it shows: its counter's icon, the sprite inside price
// texts and the icon that flies to its counter are one look, and no two currencies share one; the
// lobby's bar shows what the lobby spends.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/resources/Templates.h"
#include "engine/ui/Image.h"
#include "game/core/ConfigsData.h"
#include "game/economy/WalletConfig.h"
#include "game/ui/ResourcesWindow.h"
#include "tests/game/screens/ScreensFixture.h"

using namespace game;

namespace {

class CurrencyLooksTest : public hexpulse::test::ScreensFixture {};

const CurrencyType kAll[] = {CurrencyType::Gold, CurrencyType::Gems, CurrencyType::Wood,
                             CurrencyType::Coin, CurrencyType::Crystal};

float Distance(const engine::Color& a, const engine::Color& b) {
    return glm::length(glm::vec3(a.r - b.r, a.g - b.g, a.b - b.b));
}

TEST_F(CurrencyLooksTest, EveryCurrencyHasOneLookOfItsOwn) {
    const auto wallet = ConfigsData::Wallet();
    ASSERT_NE(wallet, nullptr);
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::Current();
    std::vector<const engine::Sprite*> icons;
    for (CurrencyType kind : kAll) {
        SCOPED_TRACE(static_cast<int>(kind));
        const CurrencyData* data = wallet->GetCurrencyData(kind);
        ASSERT_NE(data, nullptr);
        const engine::Sprite* icon = sprites.Find(data->Icon);
        const engine::Sprite* inText = sprites.Find(data->TextSpriteId);
        ASSERT_NE(icon, nullptr) << data->Icon;
        ASSERT_NE(inText, nullptr) << data->TextSpriteId;
        EXPECT_EQ(inText->shape, icon->shape) << "a price shows the counter's icon";
        EXPECT_LT(Distance(inText->color, icon->color), 0.01f)
            << "a price shows the counter's icon";

        engine::Ref<engine::GameObject> flying = engine::Instantiate(data->FlyingPrefab, nullptr);
        ASSERT_TRUE(flying) << data->FlyingPrefab;
        const auto* image = flying->GetComponent<engine::Image>();
        ASSERT_NE(image, nullptr);
        const engine::Sprite* flies = sprites.Find(image->sprite());
        ASSERT_NE(flies, nullptr) << image->sprite();
        EXPECT_EQ(flies->shape, icon->shape) << "the icon flies as its counter shows it";
        EXPECT_LT(Distance(flies->color * image->color(), icon->color), 0.01f)
            << "the icon flies as its counter shows it";
        icons.push_back(icon);
    }
    // Told apart at a glance: by colour, whatever the shapes (a ring and a disc of one gold read as
    // one currency).
    for (size_t i = 0; i < icons.size(); ++i)
        for (size_t j = i + 1; j < icons.size(); ++j)
            EXPECT_GT(Distance(icons[i]->color, icons[j]->color), 0.25f)
                << icons[i]->name << " and " << icons[j]->name << " look alike";
}

TEST_F(CurrencyLooksTest, TheLobbyBarShowsTheCurrenciesTheLobbySpends) {
    auto& bar = Service::UI().CreateWindow<ResourcesWindow>(WindowGroup::Overlay);
    ASSERT_NE(bar._coinsIndicator.get(), nullptr);
    ASSERT_NE(bar._gemsIndicator.get(), nullptr);
    EXPECT_EQ(bar._coinsIndicator->_currencyType, CurrencyType::Coin);
    EXPECT_EQ(bar._gemsIndicator->_currencyType, CurrencyType::Gems);
    Service::Wallet().Add(CurrencyType::Coin, 42);
    Service::Wallet().Add(CurrencyType::Gold, 7);
    app.Step(1);
    EXPECT_EQ(bar._coinsIndicator->_amountText->text(),
              std::to_string(Service::Wallet().GetAmountOf(CurrencyType::Coin)));
}

}  // namespace
