#pragma once
// How every price is written: the currency's inline sprite of the text engine beside the amount.
// The HUD, the board's labels and the shop's cards all write prices through these, so a currency
// whose sprite changes changes everywhere at once.
#include <string>

#include "game/economy/CurrencyType.h"

namespace game::PriceText {

// `<sprite name="...">` of the currency's TextSpriteId, or "" when the wallet settings are not
// loaded or the currency has no inline sprite.
std::string SpriteTag(CurrencyType currency);

// The sprite, then the amount in decimal: "<sprite name=\"Gold\">25".
std::string SpriteThenAmount(CurrencyType currency, int amount);

// The amount, then the sprite: "25<sprite name=\"Coin\">" (the shop's cards put the icon last).
std::string AmountThenSprite(CurrencyType currency, int amount);

}  // namespace game::PriceText
