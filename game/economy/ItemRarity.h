/*
 * Numbers the item rarities explicitly from 0 to 3.
 */
#pragma once
#include <cstdint>

namespace game {

enum class ItemRarity : int32_t { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };

}  // namespace game
