/*
 * Turns a won level into a payout by clamping the wave count to the table, summing that many
 * entries in 64 bits, then scaling and clamping the result; Read fills the settings this uses.
 */
#include "game/screens/RewardConfig.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

int RewardConfig::GetReward(int wave, int level) const {
    const size_t count = std::min(static_cast<size_t>(std::max(wave, 0)), waveReward.size());
    long long sum = 0;
    for (size_t i = 0; i < count; ++i) sum += waveReward[i];
    const float reward = std::floor((1.0f + levelMultiplier * static_cast<float>(level - 1)) *
                                    static_cast<float>(sum));
    // A damaged or extreme setting must not wrap into a negative payout.
    if (!(reward > 0.0f)) return 0;
    // As a float the int maximum rounds up to 2147483648, so `>=` stops the values the cast below
    // could not hold.
    if (reward >= static_cast<float>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(reward);
}

void RewardConfig::Read(const engine::AssetReader& r) {
    r.Field("currencyType", currencyType);
    r.Field("waveReward", waveReward);
    r.Field("levelMultiplier", levelMultiplier);
}

}  // namespace game
