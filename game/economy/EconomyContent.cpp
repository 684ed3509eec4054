/*
 * Ties the economy's settings classes to the type names used in assets, and calls the stat group
 * and element info registrations, whose types are written inline within other assets. It belongs
 * before the loading of assets that use these names.
 */
#include "game/economy/EconomyContent.h"

#include "engine/resources/AssetTypes.h"
#include "game/economy/ActorData.h"
#include "game/economy/ElementInfo.h"
#include "game/economy/HeroData.h"
#include "game/economy/PlayerConfig.h"
#include "game/economy/RarityConfig.h"
#include "game/economy/StatGroup.h"
#include "game/economy/StatsConfig.h"
#include "game/economy/UpgradeData.h"
#include "game/economy/UpgradesConfig.h"
#include "game/economy/WalletConfig.h"

namespace game {

// The names are plain strings, so renaming a class does not rename its type in the assets.
void RegisterEconomyAssetTypes() {
    engine::AssetTypes::Register<WalletConfig>("WalletConfig");
    engine::AssetTypes::Register<StatsConfig>("StatsConfig");
    RegisterStatGroupTypes();
    engine::AssetTypes::Register<UpgradeData>("UpgradeData");
    engine::AssetTypes::Register<ActorData>("ActorData");
    engine::AssetTypes::Register<HeroData>("HeroData");
    engine::AssetTypes::Register<UpgradesConfig>("UpgradesConfig");
    RegisterElementInfoTypes();
    engine::AssetTypes::Register<PlayerConfig>("PlayerConfig");
    engine::AssetTypes::Register<RarityConfig>("RarityConfig");
}

}  // namespace game
