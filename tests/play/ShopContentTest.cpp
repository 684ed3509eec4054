// The shipped shop, read as a player meets it: everything it sells changes the fight, each card's
// price is charged in the currency it shows, and the hero panel's numbers read as percentages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Templates.h"
#include "game/board/PulseElement.h"
#include "game/core/ConfigsData.h"
#include "game/economy/ActorData.h"
#include "game/economy/CellElementSO.h"
#include "game/economy/ElementInfo.h"
#include "game/economy/HeroData.h"
#include "game/economy/Stats.h"
#include "game/economy/UpgradesConfig.h"
#include "game/economy/UpgradesService.h"
#include "game/economy/WalletService.h"
#include "game/flow/LevelService.h"
#include "tests/game/GameFixture.h"

using namespace game;

namespace {

class ShopContentTest : public hexpulse::test::GameFixture {
protected:
    ShopContentTest() {
        Add<WalletService>();
        Add<LevelService>();
        Add<UpgradesService>();
        LoadSave();
    }

    // The gain that buying level + 1 brings to the group, as the stat's own text ("0%": none).
    static std::string Gain(const IStatGroup& group, int level) {
        return group.GetDisplayedData(level, true, level).Value;
    }
    // A group the fight reads for this definition: a troop fights with all of its stats, a tower
    // with its damage (its shots), a source with its health; nothing reads a troop building's.
    static bool ReadInBattle(const UpgradeData& data, const IStatGroup& group) {
        if (dynamic_cast<const ActorData*>(&data)) return true;
        const auto* element = dynamic_cast<const CellElementSO*>(&data);
        if (!element) return false;
        if (element->IsSourceDefinition())
            return group.StatType() == std::type_index(typeid(MaxHpValueStat));
        const auto* building = element->Info<BuildingElementInfo>();
        return building && !building->TroopData &&
               group.StatType() == std::type_index(typeid(DamageValueStat));
    }
};

TEST_F(ShopContentTest, EveryStepTheShopSellsChangesAStatTheFightReads) {
    const auto config = ConfigsData::Upgrades();
    std::vector<std::shared_ptr<UpgradeData>> onSale;
    for (const auto& troop : config->TroopDatas()) onSale.push_back(troop);
    bool source = false;
    for (const auto& building : config->BuildingDatas()) {
        onSale.push_back(building);
        source |= building->IsSourceDefinition();
    }
    EXPECT_TRUE(source) << "the crystal source's health is on sale";
    for (const auto& data : onSale) {
        SCOPED_TRACE(data->name);
        // The card shows and tests its price in coins, beside the definition's own picture.
        EXPECT_EQ(data->PriceType(), CurrencyType::Coin);
        EXPECT_TRUE(engine::SpriteLibrary::Current().Find(data->Icon())) << data->Icon();
        ASSERT_FALSE(data->Stats.empty());
        for (const auto& group : data->Stats)
            EXPECT_TRUE(ReadInBattle(*data, *group))
                << "a stat line nothing reads: " << group->GetDisplayedData(1, false, -1).Name;
        const int top = data->GetMaxLevel() + 1;
        ASSERT_GE(static_cast<int>(data->Prices().size()), top) << "a price for every level";
        for (int level = 1; level < top; ++level) {
            bool changes = false;
            for (const auto& group : data->Stats)
                changes |= level < group->MaxLevel() && Gain(*group, level) != "0%";
            EXPECT_TRUE(changes) << "level " << level + 1 << " adds nothing";
            EXPECT_GT(data->GetUpgradeCost(level), 0) << "level " << level + 1 << " is free";
        }
    }
}

// A source laid on the board after the shop raised it stands with the health of its new level.
TEST_F(ShopContentTest, TheSourceStandsWithTheHealthItsShopLevelGives) {
    const auto def = ConfigsData::CellElementConfigs()->GetConfig("PulseSource");
    ASSERT_TRUE(def);
    const auto* health = def->Stats.empty() ? nullptr : def->Stats.back().get();
    ASSERT_TRUE(health && health->StatType() == std::type_index(typeid(MaxHpValueStat)));
    const auto healthAt = [&](int level) {
        return static_cast<const MaxHpValueStat*>(health->GetByLevel(level))->Value;
    };
    const auto standing = [&] {
        engine::Ref<engine::GameObject> go = engine::Instantiate(def->ElementPrefab);
        auto* node = go->GetComponent<PulseElement>();
        node->Initialize(CellObjectElement{def, 1, {0, 0}});
        const int hp = node->GetHealth()->MaxHealth();
        engine::DestroyImmediate(go.get());
        return hp;
    };
    UpgradesService& upgrades = Service::Upgrades();
    ASSERT_EQ(upgrades.GetUpgradeLevel(*def), 1);
    EXPECT_EQ(standing(), healthAt(1));
    Service::Wallet().Add(CurrencyType::Coin, upgrades.GetUpgradeCost(*def));
    upgrades.TryUpgrade(def.get());
    Service::Wallet().Add(CurrencyType::Coin, upgrades.GetUpgradeCost(*def));
    upgrades.TryUpgrade(def.get());
    ASSERT_EQ(upgrades.GetUpgradeLevel(*def), 3);
    EXPECT_EQ(standing(), healthAt(3));
    EXPECT_GT(healthAt(3), healthAt(1));
}

// The hero panel shows each stat as its own percentage: a number a person can read as the hero's
// strength, not a raw value multiplied again.
TEST_F(ShopContentTest, HeroStatsReadAsPercentagesOfAFewHundredAtMost) {
    int heroes = 0;
    for (const auto& data : ConfigsData::Upgrades()->UpgradeDatas) {
        if (!dynamic_cast<const HeroData*>(data.get())) continue;
        ++heroes;
        for (const auto& group : data->Stats)
            for (int level = 1; level <= group->MaxLevel(); ++level) {
                const std::string shown = group->GetDisplayedData(level, false, -1).Value;
                SCOPED_TRACE(data->name + " level " + std::to_string(level) + ": " + shown);
                ASSERT_FALSE(shown.empty());
                ASSERT_EQ(shown.back(), '%');
                const int percent = std::stoi(shown);
                EXPECT_GE(percent, 5);
                EXPECT_LE(percent, 500);
            }
    }
    EXPECT_GE(heroes, 1);
}

}  // namespace
