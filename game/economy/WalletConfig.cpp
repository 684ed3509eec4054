/*
 * Reads the currency rows and the flying-icon ratios from an asset and answers lookups on them by
 * scanning in list order, so the first matching row wins.
 */
#include "game/economy/WalletConfig.h"

#include <cmath>
#include <limits>

namespace game {

void CurrencyData::Read(const engine::AssetReader& r) {
    r.Field("currencyType", currencyType);
    r.Field("InitialValue", InitialValue);
    r.Field("Icon", Icon);
    r.Field("TextSpriteId", TextSpriteId);
    r.Field("FlyingPrefab", FlyingPrefab);
}

void FlyingAmountData::Read(const engine::AssetReader& r) {
    r.Field("Range", Range);
    r.Field("Divisor", Divisor);
}

const CurrencyData* WalletConfig::GetCurrencyData(CurrencyType currencyType) const {
    for (const auto& row : currencyData)
        if (row.currencyType == currencyType) return &row;
    return nullptr;
}

int WalletConfig::GetFlyingCurrencyAmount(int amount) const {
    for (const auto& row : RatioData) {
        // The upper end is exclusive, so rows such as [0, 10) and [10, 100) meet without
        // overlapping.
        if (row.Range.x <= amount && amount < row.Range.y) {
            const float q = static_cast<float>(amount) / row.Divisor;
            // Under the default rounding mode halves go to the even neighbour: 25 / 10 gives 2.5
            // and 2 icons, 35 / 10 gives 3.5 and 4.
            const double n = std::nearbyint(static_cast<double>(q));
            // 0 / 0 is not a number and has no integer value, so it is handled before the range
            // checks.
            if (std::isnan(n)) return 0;
            // A zero or tiny divisor cannot push the count outside the integer range.
            if (!(n >= std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
            if (!(n <= std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
            return static_cast<int>(n);
        }
    }
    // An amount that no row covers is returned unchanged, one icon per unit.
    return amount;
}

void WalletConfig::Read(const engine::AssetReader& r) {
    r.Field("currencyData", currencyData);
    r.Field("RatioData", RatioData);
}

}  // namespace game
