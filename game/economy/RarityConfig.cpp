/*
 * Reads the rows of the rarity table from an asset and looks one up by a linear scan.
 */
#include "game/economy/RarityConfig.h"

namespace game {

void RarityData::Read(const engine::AssetReader& r) {
    r.Field("Rarity", Rarity);
    r.Field("Name", Name);
    r.Field("Probability", Probability);
    r.Field("BuyButtonHeaderColor", BuyButtonHeaderColor);
    r.Field("BuyButtonBackgroundColor", BuyButtonBackgroundColor);
    r.Field("GridItemBackground", GridItemBackground);
}

// The result points into Rarities, so adding, removing or rereading rows can leave it dangling.
const RarityData* RarityConfig::GetRarityData(ItemRarity rarity) const {
    for (const RarityData& row : Rarities)
        if (row.Rarity == rarity) return &row;
    return nullptr;
}

}  // namespace game
