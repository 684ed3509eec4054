/*
 * Extends an upgrade definition with what a hero adds: two unlock prices, a rarity, a description
 * and the texts and sprite name of its special skill.
 */
#pragma once
#include <string>

#include "game/economy/ItemRarity.h"
#include "game/economy/UpgradeData.h"

namespace game {

// A hero definition, as the hero cards show it.
class HeroData : public UpgradeData {
public:
    int UnlockByCoinsPrice = 0;
    int UnlockByGemsPrice = 0;
    std::string Description;
    ItemRarity Rarity = ItemRarity::Common;
    std::string SpecialSkillName;
    std::string SpecialSkillDescription;
    std::string SpecialSkillIcon;  // sprite name

    // This Read hides the inherited one, so the base has to be called explicitly; without that
    // call the upgrade fields would not be read.
    void Read(const engine::AssetReader& r) {
        UpgradeData::Read(r);
        r.Field("UnlockByCoinsPrice", UnlockByCoinsPrice);
        r.Field("UnlockByGemsPrice", UnlockByGemsPrice);
        r.Field("Description", Description);
        r.Field("Rarity", Rarity);
        r.Field("SpecialSkillName", SpecialSkillName);
        r.Field("SpecialSkillDescription", SpecialSkillDescription);
        r.Field("SpecialSkillIcon", SpecialSkillIcon);
    }
};

}  // namespace game
