#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace game {

// Gold, Wood and Crystal belong to one run; Gems and Coin persist.
enum class CurrencyType : int32_t { Gold = 0, Gems = 1, Wood = 2, Coin = 3, Crystal = 4 };

// Every kind in declaration order: the order the wallet walks them.
inline constexpr std::array<CurrencyType, 5> kAllCurrencyTypes{
    CurrencyType::Gold, CurrencyType::Gems, CurrencyType::Wood, CurrencyType::Coin,
    CurrencyType::Crystal};

// The save records the kind under this type name.
constexpr const char* SaveTypeName(CurrencyType) { return "CurrencyType"; }

const char* ToString(CurrencyType type);
// Settings assets may name the kind ("Gold") instead of its number.
bool FromString(std::string_view text, CurrencyType& out);

}  // namespace game
