/*
 * Exercises the wallet service through its own calls and through the save file. The fixture
 * subscribes to the three wallet events and turns each into a line of text, so a test can compare
 * amounts and event order in one list. Most tests load an empty save first, change amounts, then
 * read them back; the save tests write a file and load it again, either into newly created
 * services or over a forged record. The last test needs no service and checks the config's
 * rounding and lookup alone.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/economy/WalletConfig.h"
#include "game/economy/WalletService.h"
#include "tests/game/ForgedRecord.h"
#include "tests/game/GameFixture.h"

using namespace game;

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

class WalletTest : public hexpulse::test::GameFixture {
protected:
    // The handlers are attached before any test calls LoadSave, so events raised during the load
    // would land in the list too. That is what lets a test claim that loading is silent.
    WalletTest() {
        wallet = &Add<WalletService>();
        wallet->OnAdded.Add([this](CurrencyType t, int a) {
            events.push_back("added " + std::string(ToString(t)) + " " + std::to_string(a));
        });
        wallet->OnSpent.Add([this](CurrencyType t, int a) {
            events.push_back("spent " + std::string(ToString(t)) + " " + std::to_string(a));
        });
        wallet->OnChanged.Add([this](CurrencyType t, int a) {
            events.push_back("changed " + std::string(ToString(t)) + " " + std::to_string(a));
        });
    }
    WalletService* wallet = nullptr;
    std::vector<std::string> events;
};

TEST_F(WalletTest, AFirstStartGivesEveryKindItsStartingAmountSilently) {
    LoadSave();
    auto config = ConfigsData::Wallet();
    ASSERT_TRUE(config);
    for (CurrencyType t : kAllCurrencyTypes) {
        // The null check has to be an ASSERT, because the next line dereferences the same pointer.
        ASSERT_NE(config->GetCurrencyData(t), nullptr) << ToString(t);
        EXPECT_EQ(wallet->GetAmountOf(t), config->GetCurrencyData(t)->InitialValue) << ToString(t);
    }
    EXPECT_EQ(wallet->CurrentWallet()->Resources().size(), 5u);
    EXPECT_TRUE(events.empty());
}

TEST_F(WalletTest, AddAndSpendRaiseTheirEventThenTheNewTotal) {
    LoadSave();
    // Raises no event: the list compared below starts with the Gems that are added after it.
    wallet->SetInitialWalletSetup();
    const int gold = wallet->GetAmountOf(CurrencyType::Gold);
    wallet->Add(CurrencyType::Gems, 5);
    EXPECT_TRUE(wallet->TrySpend(CurrencyType::Gems, 5));
    EXPECT_FALSE(wallet->TrySpend(CurrencyType::Gems, 1));
    // The totals 5 and 0 hold only while Gems start at 0 in the config. The refused spend of 1
    // leaves no entry.
    EXPECT_EQ(events, (std::vector<std::string>{"added Gems 5", "changed Gems 5", "spent Gems 5",
                                                "changed Gems 0"}));
    events.clear();
    // A price of 0 is accepted and still raises both the spent and the changed event, although the
    // total stays the same.
    EXPECT_TRUE(wallet->TrySpend(CurrencyType::Gold, 0));
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(wallet->GetAmountOf(CurrencyType::Gold), gold);
}

TEST_F(WalletTest, ANegativePriceIsRefusedAndOnlyAddLowersAmounts) {
    LoadSave();
    const int coin = wallet->GetAmountOf(CurrencyType::Coin);
    // A negative price would otherwise raise the total, since spending -10 means adding 10. The
    // refusal changes no amount and raises no event.
    EXPECT_FALSE(wallet->CanSpend(CurrencyType::Coin, -10));
    EXPECT_FALSE(wallet->TrySpend(CurrencyType::Coin, -10));
    EXPECT_EQ(wallet->GetAmountOf(CurrencyType::Coin), coin);
    EXPECT_TRUE(events.empty());
    // Add takes negative amounts and does not refuse them, so callers can lower a total this way
    // without passing the CanSpend check.
    wallet->Add(CurrencyType::Coin, -3);
    EXPECT_EQ(wallet->GetAmountOf(CurrencyType::Coin), coin - 3);
}

TEST_F(WalletTest, TotalsSaturateAtTheEndsOfTheRange) {
    LoadSave();
    // Two additions make the plain sum exceed int whatever the starting amount from 0 up. The
    // total stops at kMax, and the event reports that clamped total.
    wallet->Add(CurrencyType::Gems, kMax);
    wallet->Add(CurrencyType::Gems, kMax);
    EXPECT_EQ(wallet->GetAmountOf(CurrencyType::Gems), kMax);
    EXPECT_EQ(events.back(), "changed Gems " + std::to_string(kMax));
    // The same at the lower end: the second kMin would underflow, so the total stays at kMin.
    wallet->Add(CurrencyType::Wood, kMin);
    wallet->Add(CurrencyType::Wood, kMin);
    EXPECT_EQ(wallet->GetAmountOf(CurrencyType::Wood), kMin);
    // Spending exactly what is held is allowed and ends at 0, even for the largest price.
    EXPECT_TRUE(wallet->TrySpend(CurrencyType::Gems, kMax));
    EXPECT_EQ(wallet->GetAmountOf(CurrencyType::Gems), 0);
}

TEST_F(WalletTest, ResettingTheRunTouchesOnlyThePerRunKinds) {
    LoadSave();
    for (CurrencyType t : kAllCurrencyTypes) wallet->Add(t, 100);
    // The additions above raise events of their own; clearing them leaves the list to show what
    // the reset does.
    events.clear();
    wallet->SetInitialWalletSetup();
    auto config = ConfigsData::Wallet();
    // Gold, Wood and Crystal go back to their initial values, while Gems and Coin below keep the
    // 100 just added.
    for (CurrencyType t : {CurrencyType::Gold, CurrencyType::Wood, CurrencyType::Crystal})
        EXPECT_EQ(wallet->GetAmountOf(t), config->GetCurrencyData(t)->InitialValue);
    for (CurrencyType t : {CurrencyType::Gems, CurrencyType::Coin})
        EXPECT_EQ(wallet->GetAmountOf(t), config->GetCurrencyData(t)->InitialValue + 100);
    EXPECT_TRUE(events.empty());
}

TEST_F(WalletTest, ASaveLackingAKindLoadsItAtZero) {
    LoadSave();
    // The record holds two of the five kinds. The negative Gems amount is there to show that the
    // load keeps it as it is and does not raise it to 0.
    Wallet::Currencies partial{{CurrencyType::Gold, 7}, {CurrencyType::Gems, -4}};
    wallet->CurrentWallet()->SetResources(partial);
    WriteSave();
    // New services start without the amounts set above, so what they answer after loading comes
    // from the file.
    Service::Create();
    Add<SaveService>();
    auto& again = Add<WalletService>();
    LoadSave();
    EXPECT_EQ(again.GetAmountOf(CurrencyType::Gold), 7);
    EXPECT_EQ(again.GetAmountOf(CurrencyType::Gems), -4);
    // A kind missing from an existing record comes in at 0, not at its configured initial value;
    // initial values belong to a save without a wallet.
    EXPECT_EQ(again.GetAmountOf(CurrencyType::Crystal), 0);
    EXPECT_EQ(again.CurrentWallet()->Resources().size(), 5u);
}

TEST_F(WalletTest, HostileSavedAmountsAndKindsAreRepairedAtLoad) {
    // Kinds 0, 1 and 3 exist and keep even extreme or negative amounts. Kinds 5, -1 and kMax do
    // not exist and must be dropped. Kinds 2 and 4 are left out, so the load has to fill them in.
    const struct {
        int32_t kind, amount;
        bool kept;
    } cases[] = {{0, kMax, true}, {1, kMin, true}, {3, -1, true},
                 {5, 10, false},  {-1, 20, false}, {kMax, 30, false}};
    Wallet::Currencies saved;
    for (const auto& c : cases) saved[static_cast<CurrencyType>(c.kind)] = c.amount;
    // Writes the wallet's record name with content the service itself would not produce, so the
    // load is tested against a damaged file.
    hexpulse::test::ForgedRecord forged("Wallet");
    forged.Set("Resources", saved).RegisterSaveable();
    WriteSave();
    // The capture has to exist before the load, because the warning checked below is logged while
    // loading.
    engine::LogCapture log;
    LoadSave();
    const auto& loaded = wallet->CurrentWallet()->Resources();
    for (const auto& c : cases) {
        const auto it = loaded.find(static_cast<CurrencyType>(c.kind));
        EXPECT_EQ(it != loaded.end(), c.kept) << c.kind;
        if (c.kept && it != loaded.end()) {
            EXPECT_EQ(it->second, c.amount) << c.kind;
        }
    }
    EXPECT_EQ(loaded.size(), kAllCurrencyTypes.size()) << "the missing kinds come in at 0";
    EXPECT_EQ(wallet->GetAmountOf(CurrencyType::Wood), 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Saved currency kind 5 of Wallet"));
    // The extremes go on saturating.
    wallet->Add(CurrencyType::Gold, 1);
    EXPECT_EQ(wallet->GetAmountOf(CurrencyType::Gold), kMax);
}

TEST(WalletConfigRows, FlyingIconCountsRoundHalfToEven) {
    WalletConfig config;
    config.RatioData = {{{0, 10}, 1.0f}, {{10, 100}, 5.0f}};
    // With the ratio 5, 25 gives 5, 12 gives 2.4 and so 2, and 22 gives 4.4 and so 4. The upper
    // end of a row is exclusive: 100 matches no row and comes back unchanged.
    const std::pair<int, int> rows[] = {{7, 7}, {25, 5}, {12, 2}, {22, 4}, {100, 100}};
    for (auto [amount, icons] : rows)
        EXPECT_EQ(config.GetFlyingCurrencyAmount(amount), icons) << amount;
    // Halves go to the even neighbour: 10 / 4 = 2.5 gives 2, and 14 / 4 = 3.5 gives 4.
    config.RatioData = {{{0, 100}, 4.0f}};
    EXPECT_EQ(config.GetFlyingCurrencyAmount(10), 2);
    EXPECT_EQ(config.GetFlyingCurrencyAmount(14), 4);
    // With a kind listed twice the first entry wins; a kind that is not listed gives null.
    config.currencyData = {{CurrencyType::Gold, 1}, {CurrencyType::Gold, 2}};
    EXPECT_EQ(config.GetCurrencyData(CurrencyType::Gold)->InitialValue, 1);
    EXPECT_EQ(config.GetCurrencyData(CurrencyType::Coin), nullptr);
}

}  // namespace
