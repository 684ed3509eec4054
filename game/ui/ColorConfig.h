#pragma once
// The UI's colours ("Configs/ColorConfig"): units, rarities, locked and unlocked backgrounds and
// damage texts. Loaded at start-up; nothing reads it yet.
#include <vector>

#include "engine/render/Color.h"
#include "engine/resources/AssetReader.h"
#include "game/economy/ItemRarity.h"

namespace game {

struct RarityColorData {
    ItemRarity Rarity = ItemRarity::Common;
    engine::Color Color{1.0f};

    void Read(const engine::AssetReader& r) {
        r.Field("Rarity", Rarity);
        r.Field("Color", Color);
    }
};

struct DamageColorData {
    engine::Color BaseDamageColor{1.0f};
    engine::Color MultiplierColor{1.0f};
    engine::Color FinalDamageColor{1.0f};

    void Read(const engine::AssetReader& r) {
        r.Field("BaseDamageColor", BaseDamageColor);
        r.Field("MultiplierColor", MultiplierColor);
        r.Field("FinalDamageColor", FinalDamageColor);
    }
};

class ColorConfig : public engine::ScriptableObject {
public:
    engine::Color immortalColor{1.0f};
    engine::Color unitColor{1.0f};
    std::vector<RarityColorData> RarityColorDatas;
    engine::Color LockedColor{1.0f};
    engine::Color BackgroundUnlockedColor{1.0f};
    engine::Color BackgroundLockedColor{1.0f};
    engine::Color DamageColor{1.0f};
    DamageColorData UnitDamageTextColorData;

    // The colour of the first entry for `rarity`; white when there is none.
    engine::Color GetRarityColor(ItemRarity rarity) const;

    void Read(const engine::AssetReader& r);
};

}  // namespace game
