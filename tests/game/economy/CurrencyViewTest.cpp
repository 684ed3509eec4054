/*
 * Checks a view that shows one currency's wallet amount as text with an icon. The fixture puts a
 * wallet and a feedback service into the registry, then loads the save. Each test builds a view,
 * changes a wallet and reads what the view did: its text, its sprite, the haptic requests in the
 * log, or the number of listeners on the wallet's change event. A test that needs other wallets
 * must register its own before building, because the view listens to the wallet it finds then.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/CurrencyView.h"
#include "game/economy/WalletService.h"
#include "game/platform/FeedbackService.h"
#include "tests/game/GameFixture.h"

using namespace game;

namespace {

class CurrencyViewTest : public hexpulse::test::GameFixture {
protected:
    CurrencyViewTest() {
        wallet = &Add<WalletService>();
        Add<FeedbackService>();
        LoadSave();
    }
    // Builds a view of Gems the way a template does: wiring first, then the view wakes up.
    CurrencyView& Build() {
        auto& go = engine::GameObject::CreateWith<engine::RectTransform>("GemsView");
        // Inactive while the fields are set, so the enable at the end refreshes with the format
        // and references already there; enabled earlier, the first refresh would run without them.
        go.SetActive(false);
        text = &go.AddComponent<engine::Text>();
        auto& iconGo =
            engine::GameObject::CreateWith<engine::RectTransform>("Icon", &go.transform());
        icon = &iconGo.AddComponent<engine::Image>();
        auto& view = go.AddComponent<CurrencyView>();
        view._currencyType = CurrencyType::Gems;
        view._amountFormat = "x{0}";
        view._amountText = engine::Ref<engine::Text>(*text);
        view._iconImage = engine::Ref<engine::Image>(*icon);
        go.SetActive(true);
        return view;
    }
    WalletService* wallet = nullptr;
    engine::Text* text = nullptr;
    engine::Image* icon = nullptr;
};

TEST_F(CurrencyViewTest, ShowsItsKindOnEnableAndOnEveryChangeOfIt) {
    wallet->Add(CurrencyType::Gems, 7);
    CurrencyView& view = Build();
    EXPECT_EQ(text->text(), "x7");
    EXPECT_EQ(icon->sprite(), "Icon_Gems");
    wallet->Add(CurrencyType::Gold, 100);
    EXPECT_EQ(text->text(), "x7") << "other kinds leave it alone";
    wallet->Add(CurrencyType::Gems, 5);
    EXPECT_EQ(text->text(), "x12");
    wallet->SetInitialWalletSetup();
    EXPECT_EQ(text->text(), "x12");

    // Counted relative to the current number, since only the view's own listener has to go.
    const size_t listeners = wallet->OnChanged.Count();
    engine::DestroyImmediate(&view.gameObject());
    EXPECT_EQ(wallet->OnChanged.Count(), listeners - 1);
    EXPECT_NO_THROW(wallet->Add(CurrencyType::Gems, 1));
}

TEST_F(CurrencyViewTest, EveryRefreshOfItsKindRequestsALightHaptic) {
    auto requests = [&] {
        size_t n = 0;
        // The comparison adds 1 for an exact message match and 0 otherwise.
        for (const auto& line : app.log().Lines()) n += line.message == "Haptic request: Light";
        return n;
    };
    Build();
    EXPECT_EQ(requests(), 1u) << "the refresh when enabled";
    wallet->Add(CurrencyType::Gold, 3);
    EXPECT_EQ(requests(), 1u);
    wallet->Add(CurrencyType::Gems, 3);
    EXPECT_EQ(requests(), 2u);
}

// A registry whose wallet was replaced while a view lived: the view leaves without taking the new
// wallet's listener with it, and the old wallet never reaches the destroyed view.
TEST_F(CurrencyViewTest, AReplacedWalletKeepsOthersListenersAndNeverCallsADeadView) {
    auto first = std::make_shared<WalletService>();
    // Takes the place of the fixture's wallet, so the view built next subscribes to this one.
    Service::Register(first);
    CurrencyView& view = Build();
    auto second = std::make_shared<WalletService>();
    Service::Register(second);
    int calls = 0;
    second->OnChanged.Add([&](CurrencyType, int) { ++calls; });
    engine::DestroyImmediate(&view.gameObject());
    // Raises the old wallet's event after the view is gone; a listener left behind would run on a
    // destroyed object. The count of 1 comes from the second wallet alone.
    first->Add(CurrencyType::Gems, 1);
    second->Add(CurrencyType::Gems, 1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
