/*
 * Fills the colour set from its asset and finds a rarity's colour by walking the list in order.
 */
#include "game/ui/ColorConfig.h"

namespace game {

engine::Color ColorConfig::GetRarityColor(ItemRarity rarity) const {
    for (const auto& entry : RarityColorDatas)
        if (entry.Rarity == rarity) return entry.Color;
    return engine::Colors::white;
}

// The strings are the names looked up in the asset, with their mixed capitals, so renaming a
// member must not change them.
void ColorConfig::Read(const engine::AssetReader& r) {
    r.Field("immortalColor", immortalColor);
    r.Field("unitColor", unitColor);
    r.Field("RarityColorDatas", RarityColorDatas);
    r.Field("LockedColor", LockedColor);
    r.Field("BackgroundUnlockedColor", BackgroundUnlockedColor);
    r.Field("BackgroundLockedColor", BackgroundLockedColor);
    r.Field("DamageColor", DamageColor);
    r.Field("UnitDamageTextColorData", UnitDamageTextColorData);
}

}  // namespace game
