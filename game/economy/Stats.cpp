/*
 * Does the formatting and comparing behind the stat templates, kept out of the header because none
 * of it depends on the stat's type.
 */
#include "game/economy/Stats.h"

#include <cmath>

#include <fmt/format.h>

#include "game/economy/StatsConfig.h"

namespace game::detail {

StatDisplayData MakeStatDisplay(const StatViewData* view, std::string value) {
    StatDisplayData data;
    if (view) {
        data.Icon = view->Icon;
        data.Name = view->Name;
    }
    data.Value = std::move(value);
    return data;
}

std::string PercentOfHundredths(int64_t hundredths) {
    return fmt::format("{0}{1}%", "", hundredths);
}

std::string PercentOfFloat(float d) {
    const float scaled = d * 100.0f;  // float maths first, then widened, as the game shows it
    // With the default rounding mode ties go to the even integer: 0.125 gives 12.5 and shows 12%,
    // 0.375 gives 37.5 and shows 38%.
    const double n = std::nearbyint(static_cast<double>(scaled));
    // Casting NaN, infinity or a value beyond the int64_t range is undefined, so those are printed
    // as doubles.
    if (!std::isfinite(n) || std::fabs(n) >= 9.0e18) return fmt::format("{0}{1:.0f}%", "", n);
    return fmt::format("{0}{1}%", "", static_cast<int64_t>(n));
}

std::string PercentPlain(int64_t d) { return fmt::format("{0}%", d); }

int CompareFloats(float a, float b) {
    const bool an = std::isnan(a), bn = std::isnan(b);
    // Every < or > with a NaN is false, which would make it equal to all numbers; two NaNs compare
    // equal here.
    if (an || bn) return an == bn ? 0 : (an ? -1 : 1);
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace game::detail
