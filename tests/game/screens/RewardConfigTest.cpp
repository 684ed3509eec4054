#include <gtest/gtest.h>

#include "game/screens/RewardConfig.h"

namespace {

TEST(RewardConfigTest, SumsThePlayedWavesAndGrowsWithTheLevel) {
    game::RewardConfig config;
    config.waveReward = {10, 20, 30};
    config.levelMultiplier = 0.5f;
    const struct {
        int wave, level, reward;
    } cases[] = {
        {2, 1, 30},   // the first two waves
        {3, 3, 120},  // floor(2 * 60)
        {5, 1, 60},   // only three entries
        {0, 4, 0},    // no wave played
        {-1, 2, 0},   // a damaged wave index pays nothing
        {1, 2, 15},   // 1.5 * 10
        {3, 0, 30},   // below level 1 the factor shrinks: 0.5 * 60
        {3, -5, 0},   // and never turns into a debt
    };
    for (const auto& c : cases)
        EXPECT_EQ(config.GetReward(c.wave, c.level), c.reward) << c.wave << ", " << c.level;
}

}  // namespace
