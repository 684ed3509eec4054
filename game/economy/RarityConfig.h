#pragma once
// The rarity table: each item rarity's name, probability, buy-button colours and card background.
// No settings path loads one.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/resources/AssetReader.h"
#include "game/economy/ItemRarity.h"

namespace game {

struct RarityData {
    ItemRarity Rarity = ItemRarity::Common;
    std::string Name;
    float Probability = 0.0f;
    engine::Color BuyButtonHeaderColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color BuyButtonBackgroundColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::string GridItemBackground;  // sprite name

    void Read(const engine::AssetReader& r);
};

class RarityConfig : public engine::ScriptableObject {
public:
    std::vector<RarityData> Rarities;

    // The first row of that rarity, or null.
    const RarityData* GetRarityData(ItemRarity rarity) const;

    void Read(const engine::AssetReader& r) { r.Field("Rarities", Rarities); }
};

}  // namespace game
