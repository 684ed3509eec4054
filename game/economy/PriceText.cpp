/*
 * Turns a currency and an amount into one string for the text engine. Both price builders get
 * their icon from SpriteTag, so when it yields an empty string the price is still written as the
 * bare number, "25".
 */
#include "game/economy/PriceText.h"

#include "game/core/ConfigsData.h"
#include "game/economy/WalletConfig.h"

namespace game::PriceText {

std::string SpriteTag(CurrencyType currency) {
    if (!ConfigsData::Exists()) return {};
    auto config = ConfigsData::Wallet();
    if (!config) return {};
    const CurrencyData* data = config->GetCurrencyData(currency);
    if (!data || data->TextSpriteId.empty()) return {};
    return "<sprite name=\"" + data->TextSpriteId + "\">";
}

std::string SpriteThenAmount(CurrencyType currency, int amount) {
    return SpriteTag(currency) + std::to_string(amount);
}

std::string AmountThenSprite(CurrencyType currency, int amount) {
    return std::to_string(amount) + SpriteTag(currency);
}

}  // namespace game::PriceText
