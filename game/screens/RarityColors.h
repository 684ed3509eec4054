#pragma once
// The card colour of each hero rarity. The colour settings are not part of the game yet; until
// they are, the cards take these.
#include "engine/render/Color.h"
#include "game/economy/ItemRarity.h"

namespace game::RarityColors {

inline engine::Color CardBack(ItemRarity rarity) {
    switch (rarity) {
        case ItemRarity::Rare:
            return {0.2f, 0.38f, 0.7f, 1.0f};
        case ItemRarity::Epic:
            return {0.48f, 0.26f, 0.66f, 1.0f};
        case ItemRarity::Legendary:
            return {0.78f, 0.5f, 0.16f, 1.0f};
        case ItemRarity::Common:
            break;
    }
    return {0.36f, 0.4f, 0.48f, 1.0f};
}

}  // namespace game::RarityColors
