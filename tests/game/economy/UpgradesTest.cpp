/*
 * Checks buying, unlocking, saving and loading of upgrade levels. The fixture registers wallet,
 * level and upgrades services, loads the save, then adds a troop of its own with three prices and
 * three levels of stats. The upgrades service keeps levels in a map by definition name, takes the
 * price from the definition and the payment from the wallet, and raises its event once the level
 * has changed. Level 0 means not yet unlocked. Most tests put a level straight into the map and
 * read back level, balance, events and save file; the last two go through a written save.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/economy/ActorData.h"
#include "game/economy/HeroData.h"
#include "game/economy/StatGroup.h"
#include "game/economy/UpgradesConfig.h"
#include "game/economy/UpgradesService.h"
#include "game/economy/WalletService.h"
#include "game/flow/LevelService.h"
#include "tests/game/ForgedRecord.h"
#include "tests/game/GameFixture.h"

using namespace game;

namespace {

// Only the number of levels matters here, so the stats keep their default values.
template <typename G>
std::shared_ptr<G> Group(int levels) {
    auto g = std::make_shared<G>();
    std::vector<std::remove_cvref_t<decltype(g->Stats()[0])>> stats(static_cast<size_t>(levels));
    g->SetStats(std::move(stats));
    return g;
}

// The troop is known to the upgrades service through its entry in the level map and is not added
// to the configured definitions. Typed lookups and the correction of levels on load therefore work
// on configured definitions instead.
class UpgradesTest : public hexpulse::test::GameFixture {
protected:
    UpgradesTest() {
        wallet = &Add<WalletService>();
        level = &Add<LevelService>();
        upgrades = &Add<UpgradesService>();
        LoadSave();
        troop = std::make_shared<ActorData>();
        troop->name = "TestTroop";
        troop->SetPriceType(CurrencyType::Coin);
        // Prices are indexed by the current level: at level 1 the next step costs 20, at level 2
        // it costs 30. The 10 at index 0 belongs to level 0.
        troop->SetPrices({10, 20, 30});
        troop->Stats = {Group<DamageValueStatGroup>(3), Group<MaxHpValueStatGroup>(3)};
        // The map is copied and set back whole, so the levels loaded for the configured
        // definitions stay beside the new entry.
        auto levels = upgrades->UpgradesLevels();
        levels["TestTroop"] = 1;
        upgrades->SetUpgradesLevels(levels);
    }
    // Brings the balance to exactly this many coins by adding the difference, which is negative
    // when the wallet holds more.
    void Hold(int coins) {
        wallet->Add(CurrencyType::Coin, coins - wallet->GetAmountOf(CurrencyType::Coin));
    }

    WalletService* wallet = nullptr;
    LevelService* level = nullptr;
    UpgradesService* upgrades = nullptr;
    std::shared_ptr<ActorData> troop;
};

TEST_F(UpgradesTest, AFirstStartHasEveryDefinitionAtLevelOne) {
    auto config = ConfigsData::Upgrades();
    ASSERT_TRUE(config);
    ASSERT_FALSE(config->UpgradeDatas.empty());
    for (const auto& d : config->UpgradeDatas) {
        EXPECT_EQ(upgrades->GetUpgradeLevel(*d), 1) << d->name;
        EXPECT_EQ(upgrades->GetUIUpgradeLevel(d.get()), "1") << d->name;
        EXPECT_FALSE(d->Stats.empty()) << d->name;
    }
    EXPECT_FALSE(config->TroopDatas().empty());
    EXPECT_FALSE(config->BuildingDatas().empty());
    ActorData stranger;
    stranger.name = "Stranger";
    // A name missing from the map gives -1, which keeps it apart from level 0, a known but locked
    // upgrade.
    EXPECT_EQ(upgrades->GetUpgradeLevel(stranger), -1);
    EXPECT_EQ(upgrades->GetUIUpgradeLevel(nullptr), "");
}

TEST_F(UpgradesTest, AnUpgradePaysRaisesTheLevelAndSavesOnce) {
    Hold(100);
    std::vector<std::string> order;
    // Both listeners note the level at the moment they run, so the list records the order of
    // events as well as the state each one sees.
    wallet->OnSpent.Add([&](CurrencyType, int amount) {
        order.push_back("spent " + std::to_string(amount) + " at level " +
                        std::to_string(upgrades->GetUpgradeLevel(*troop)));
    });
    upgrades->OnUpgradeLevelChanged.Add([&](const UpgradeData& d) {
        order.push_back("changed " + d.name + " to " +
                        std::to_string(upgrades->GetUpgradeLevel(d)));
    });
    EXPECT_EQ(upgrades->GetUpgradeCost(*troop), 20);
    // Makes sure that a save file found later was written by the upgrade itself.
    ASSERT_FALSE(std::filesystem::exists(SaveFile()));
    upgrades->TryUpgrade(troop.get());
    // Payment comes first: spending listeners still see level 1, and the level event fires when
    // level 2 is already readable.
    EXPECT_EQ(order, (std::vector<std::string>{"spent 20 at level 1", "changed TestTroop to 2"}));
    EXPECT_EQ(wallet->GetAmountOf(CurrencyType::Coin), 80);
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));

    upgrades->TryUpgrade(troop.get());  // 2 -> 3 costs 30
    EXPECT_EQ(wallet->GetAmountOf(CurrencyType::Coin), 50);
    EXPECT_TRUE(troop->IsMaxLevel(3));
    EXPECT_EQ(upgrades->GetUIUpgradeLevel(troop.get()), "MAX");
    EXPECT_FALSE(upgrades->CanUpgrade(troop.get()));
    order.clear();
    upgrades->TryUpgrade(troop.get());
    EXPECT_TRUE(order.empty());
    // One less than the level that counts as the maximum: three levels of stats give 2 here, while
    // IsMaxLevel is true from 3.
    EXPECT_EQ(troop->GetMaxLevel(), 2);
}

TEST_F(UpgradesTest, RefusedPaymentsAndShortPriceListsChangeNothing) {
    // Five short of the 20 that the step from level 1 costs.
    Hold(15);
    int events = 0;
    upgrades->OnUpgradeLevelChanged.Add([&](const UpgradeData&) { ++events; });
    upgrades->TryUpgrade(troop.get());
    EXPECT_EQ(upgrades->GetUpgradeLevel(*troop), 1);
    EXPECT_EQ(wallet->GetAmountOf(CurrencyType::Coin), 15);

    // Three levels of stats but prices only for two: the third level has no price (-1).
    Hold(1000);
    troop->SetPrices({10, 20});
    // With three levels of stats, level 2 is not the maximum, and 1000 coins are plenty. The
    // refusal therefore comes from the missing price at index 2 alone.
    troop->Stats = {Group<DamageValueStatGroup>(3)};
    auto levels = upgrades->UpgradesLevels();
    levels["TestTroop"] = 2;
    upgrades->SetUpgradesLevels(levels);
    EXPECT_EQ(upgrades->GetUpgradeCost(*troop), -1);
    EXPECT_FALSE(upgrades->CanUpgrade(troop.get()));
    upgrades->TryUpgrade(troop.get());
    EXPECT_EQ(upgrades->GetUpgradeLevel(*troop), 2);
    EXPECT_EQ(wallet->GetAmountOf(CurrencyType::Coin), 1000);
    EXPECT_EQ(events, 0);
    // A refused upgrade must not save either, so there is still no file.
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));

    // A damaged save can hold any level: the extremes have no next price and never pay.
    for (int saved : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), -1}) {
        SCOPED_TRACE(saved);
        levels["TestTroop"] = saved;
        // Setting the map directly takes any level as it is; out-of-range levels are corrected on
        // load. The service must therefore cope with them here, and a refused upgrade leaves the
        // odd level untouched.
        upgrades->SetUpgradesLevels(levels);
        EXPECT_EQ(upgrades->GetUpgradeCost(*troop), -1);
        EXPECT_FALSE(upgrades->CanUpgrade(troop.get()));
        upgrades->TryUpgrade(troop.get());
        EXPECT_EQ(upgrades->GetUpgradeLevel(*troop), saved);
    }
    EXPECT_EQ(wallet->GetAmountOf(CurrencyType::Coin), 1000);
}

TEST_F(UpgradesTest, MaxLevelFollowsTheLongestGroup) {
    // Groups may differ in length, and the longest decides: five range levels keep the troop
    // upgradable at level 4, past the three damage levels.
    troop->Stats = {Group<DamageValueStatGroup>(3), Group<RangeValueStatGroup>(5)};
    EXPECT_FALSE(troop->IsMaxLevel(4));
    EXPECT_TRUE(troop->IsMaxLevel(5));
    EXPECT_EQ(troop->GetMaxLevel(), 4);
    troop->SetPrices({});
    app.log().Clear();
    // An empty price list costs 0 and logs a warning, unlike a list that is merely too short,
    // which gives -1.
    EXPECT_EQ(troop->GetCurrentCost(2), 0);
    EXPECT_TRUE(
        app.log().Contains(engine::LogType::Warning, "Prices for TestTroop are not set up"));
}

// A definition opens once the current level number is past its unlock level, or equals it with at
// least wave 1 reached. For an unlock level of 3, level 3 with wave 0 stays locked, while level 3
// with wave 1 and level 4 with wave 0 are open.
TEST_F(UpgradesTest, UnlockingFollowsTheLevelAndTheFurthestWave) {
    struct Row {
        int unlockAt, levelNo, maxWave;
        bool unlocked;
    } rows[] = {{3, 2, 0, false}, {3, 3, 0, false}, {3, 3, 1, true},
                {3, 4, 0, true},  {1, 1, 0, false}, {1, 1, 1, true}};
    for (const auto& r : rows) {
        troop->UnlockAtLevel = r.unlockAt;
        level->SetCurrentLevelNo(r.levelNo);
        level->MaxReachedWaveId = r.maxWave;
        EXPECT_EQ(upgrades->IsUnlocked(*troop), r.unlocked)
            << r.unlockAt << " " << r.levelNo << " " << r.maxWave;
    }
    auto levels = upgrades->UpgradesLevels();
    // Starts from the locked state, so that the 1 read afterwards and the save file both come from
    // Unlock.
    levels["TestTroop"] = 0;
    upgrades->SetUpgradesLevels(levels);
    upgrades->Unlock(*troop);
    EXPECT_EQ(upgrades->GetUpgradeLevel(*troop), 1);
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
}

// A kind of definition the settings list none of.
class UnlistedData : public UpgradeData {};

TEST_F(UpgradesTest, TypedOperationsWorkOnTheFirstDefinitionOfTheType) {
    const std::shared_ptr<HeroData> hero = ConfigsData::Upgrades()->GetUpgradeData<HeroData>();
    ASSERT_TRUE(hero);
    const int cost = upgrades->GetUpgradeCost(*hero);
    ASSERT_GT(cost, 0);
    EXPECT_EQ(upgrades->GetUpgradeCost<HeroData>(), cost);
    const CurrencyType price = hero->PriceType();
    // Leaves the balance exactly one below the price, whatever the wallet held before. The single
    // unit added later then proves that the exact price is enough and leaves 0.
    wallet->Add(price, cost - 1 - wallet->GetAmountOf(price));
    EXPECT_FALSE(upgrades->CanUpgrade<HeroData>());
    upgrades->TryUpgrade<HeroData>();
    EXPECT_EQ(upgrades->GetUpgradeLevel(*hero), 1);  // not paid for

    wallet->Add(price, 1);
    EXPECT_TRUE(upgrades->CanUpgrade<HeroData>());
    upgrades->TryUpgrade<HeroData>();
    EXPECT_EQ(upgrades->GetUpgradeLevel(*hero), 2);
    EXPECT_EQ(wallet->GetAmountOf(price), 0);

    // A type without a definition answers as if it could not be bought: false, a cost of -1, and a
    // TryUpgrade that does nothing.
    EXPECT_FALSE(upgrades->CanUpgrade<UnlistedData>());
    EXPECT_EQ(upgrades->GetUpgradeCost<UnlistedData>(), -1);
    EXPECT_NO_THROW(upgrades->TryUpgrade<UnlistedData>());
}

TEST_F(UpgradesTest, ASaveLackingANewDefinitionLoadsItAtLevelOne) {
    auto config = ConfigsData::Upgrades();
    const auto& first = *config->UpgradeDatas.front();
    // Replaces the whole map, so the written save lacks every other configured name, as if those
    // definitions had been added after it was made.
    UpgradesService::Levels saved{{first.name, 4}, {"Retired", 3}};
    upgrades->SetUpgradesLevels(saved);
    WriteSave();
    // Starts a new registry with new services, so the level 4 read below can only come from the
    // save. From here on the service is reached through its new reference, because the fixture's
    // pointers still refer to the former services.
    Service::Create();
    Add<SaveService>();
    Add<WalletService>();
    Add<LevelService>();
    auto& again = Add<UpgradesService>();
    LoadSave();
    EXPECT_EQ(again.GetUpgradeLevel(first), 4);
    EXPECT_EQ(again.UpgradesLevels().at("Retired"), 3) << "names without a definition stay";
    for (const auto& d : config->UpgradeDatas) {
        if (d->name != first.name) {
            EXPECT_EQ(again.GetUpgradeLevel(*d), 1) << d->name;
        }
    }
}

TEST_F(UpgradesTest, HostileSavedLevelsAreBroughtIntoEachDefinitionsRange) {
    auto config = ConfigsData::Upgrades();
    const UpgradeData& first = *config->UpgradeDatas.front();
    const int top = first.GetMaxLevel() + 1;  // the level that counts as the maximum
    // The cases need a real range: with a top of 1, the rows for 1 and for the top would be the
    // same.
    ASSERT_GT(top, 1);
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // Pairs of saved and loaded level. Loading clamps to 0 through top: -5 becomes 0, top + 1
    // becomes top, and both ends of the range pass unchanged.
    const std::pair<int, int> cases[] = {{1, 1},    {0, 0},         {top, top}, {-5, 0},
                                         {kMin, 0}, {top + 1, top}, {kMax, top}};
    for (auto [saved, loaded] : cases) {
        // Writes the levels under the service's record name, so that loading hands them to the
        // real service.
        hexpulse::test::ForgedRecord forged("UpgradesService");
        forged
            .Set("UpgradesLevels", UpgradesService::Levels{{first.name, saved}, {"Retired", kMax}})
            .RegisterSaveable();
        WriteSave();
        // Created after the write, so it captures only what loading logs. The warning must appear
        // exactly when the level was changed; the rows already in range also show that the retired
        // name's huge level causes none.
        engine::LogCapture log;
        LoadSave();
        EXPECT_EQ(upgrades->GetUpgradeLevel(first), loaded) << saved;
        EXPECT_EQ(log.Contains(engine::LogType::Warning, "of UpgradesService is out of range"),
                  saved != loaded)
            << saved;
        EXPECT_EQ(upgrades->UpgradesLevels().at("Retired"), kMax) << "a retired name is never read";
        // The cost must follow the corrected level: a saved maximum int is priced like top.
        EXPECT_EQ(upgrades->GetUpgradeCost(first), first.GetUpgradeCost(loaded)) << saved;
    }
}

}  // namespace
