/*
 * Reads the settings of buildings, deposits and pulse nodes field by field from an asset, and
 * registers the three info classes by name so that an inline "$type" can select one. The field
 * names given as strings are the keys in the assets, so they have to change together with the
 * data.
 */
#include "game/economy/ElementInfo.h"

#include "engine/resources/AssetTypes.h"
#include "game/economy/ActorData.h"

namespace game {

void BuildingUpgrade::Read(const engine::AssetReader& r) {
    r.Field("BuildingSprite", BuildingSprite);
    r.Field("UpgradeCost", UpgradeCost);
    r.Field("InputAmountMultiplier", InputAmountMultiplier);
}

// The base class Read is not called here or in the other infos, as it reads no fields.
void BuildingElementInfo::Read(const engine::AssetReader& r) {
    r.Field("PulseAmount", PulseAmount);
    r.Field("TroopData", TroopData);
    r.Field("ProjectilePrefab", ProjectilePrefab);
    r.Field("Range", Range);
    r.Field("MaxTroopCount", MaxTroopCount);
    r.Field("UpgradeCurrencyType", UpgradeCurrencyType);
    // Inside this class the list hides the struct of the same name, which is why the header
    // declares its elements as game::BuildingUpgrade.
    r.Field("BuildingUpgrade", BuildingUpgrade);
}

void ResourceElementInfo::Read(const engine::AssetReader& r) {
    r.Field("PulseAmount", PulseAmount);
    r.Field("CurrencyType", CurrencyType);
    r.Field("EarnAmount", EarnAmount);
}

void PulseElementInfo::Read(const engine::AssetReader& r) {
    r.Field("IsSource", IsSource);
    r.Field("PulseInterval", PulseInterval);
    r.Field("UpgradeCurrencyType", UpgradeCurrencyType);
    r.Field("PulseUpgrade", PulseUpgrade);
    r.Field("PunchScaleDuration", PunchScaleDuration);
    r.Field("PunchScale", PunchScale);
    r.Field("ScaleEase", ScaleEase);
    r.Field("FlashColor", FlashColor);
}

// The plain ElementInfo base is not registered here; these three are the concrete choices.
void RegisterElementInfoTypes() {
    engine::AssetTypes::Register<BuildingElementInfo>("BuildingElementInfo");
    engine::AssetTypes::Register<ResourceElementInfo>("ResourceElementInfo");
    engine::AssetTypes::Register<PulseElementInfo>("PulseElementInfo");
}

}  // namespace game
