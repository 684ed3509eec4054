/*
 * Computes the two gold prices of the board and loads the board settings from an asset. Both
 * prices grow linearly with a count given by the caller, since no count is kept here, and both are
 * clamped to the int range instead of overflowing. The exploration price is worked out in float
 * and rounded down, while the node price stays in integers throughout.
 */
#include "game/flow/BoardConfig.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "game/core/tools/AnimationCurveField.h"
#include "game/economy/CellElementSO.h"

namespace game {
namespace {
int SaturateToInt(double v) {
    // clamp would pass a NaN through, and converting that to int is undefined, so it becomes 0
    // first. Both int limits are exact in double, which makes the cast after the clamp valid.
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::clamp(v, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

}  // namespace

int BoardConfig::ExploreCost(int rerollCount) const {
    // The count is widened before 1 is subtracted, so even the smallest int does not overflow.
    const float steps = static_cast<float>(static_cast<int64_t>(rerollCount) - 1);
    const float cost = static_cast<float>(ExploreBaseCost) + ExploreCostMultiplier * steps;
    // With the default base 4 and multiplier 1.2, a count of 1 costs 4, 2 costs floor(5.2) = 5 and
    // 3 costs floor(6.4) = 6. A count of 0 gives one step below the base: floor(2.8) = 2.
    return SaturateToInt(static_cast<double>(std::floor(cost)));
}

int BoardConfig::BuyNodeCost(int purchaseCount) const {
    // Two 32-bit factors always fit a 64-bit product, and adding the initial cost still fits, so
    // only the result needs clamping. With the defaults, 3 earlier purchases give 50 + 3 * 25 =
    // 125.
    const int64_t cost = static_cast<int64_t>(BuyNodeInitialCost) +
                         static_cast<int64_t>(purchaseCount) * BuyNodeCostIncrease;
    return static_cast<int>(std::clamp<int64_t>(cost, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

// The strings are the keys under which the asset stores the values, so renaming a member must not
// change its key unless the assets change too.
void BoardConfig::Read(const engine::AssetReader& r) {
    r.Field("HexaRadius", HexaRadius);
    r.Field("BoardPrefab", BoardPrefab);
    r.Field("CastlePrefab", CastlePrefab);
    r.Field("CrystalDeathVFX", CrystalDeathVFX);
    r.Field("CellPrefab", CellPrefab);
    r.Field("ExtenderNodePrefab", ExtenderNodePrefab);
    r.Field("AdditionalLevelLoopStatsMultiplierPerLevel",
            AdditionalLevelLoopStatsMultiplierPerLevel);
    r.Field("CellBounceDuration", CellBounceDuration);
    r.Field("CellBounceY", CellBounceY);
    r.Field("CellBounceEase", CellBounceEase);
    r.Field("UseCustomAnimation", UseCustomAnimation);
    // The curve goes through its own helper instead of Field.
    ReadAnimationCurve(r, "AnimationCurve", AnimationCurve);
    r.Field("PulseFlashDuration", PulseFlashDuration);
    r.Field("FlashScaleMode", FlashScaleMode);
    r.Field("FadeOutFlash", FadeOutFlash);
    r.Field("StartingFlashOpacity", StartingFlashOpacity);
    r.Field("PulseBounceDuration", PulseBounceDuration);
    r.Field("NeighbourPulseDelay", NeighbourPulseDelay);
    r.Field("PulseBounceY", PulseBounceY);
    r.Field("PulseBounceEase", PulseBounceEase);
    r.Field("PulseEventPercent", PulseEventPercent);
    r.Field("LastPathRequestTime", LastPathRequestTime);
    r.Field("TroopUpdateDelay", TroopUpdateDelay);
    r.Field("TouchOffset", TouchOffset);
    r.Field("DragDelay", DragDelay);
    r.Field("DistanceFromCamera", DistanceFromCamera);
    r.Field("EmptyCellRandom", EmptyCellRandom);
    r.Field("EmptyCellCostMultiplier", EmptyCellCostMultiplier);
    r.Field("FilledCellRandom", FilledCellRandom);
    r.Field("FilledCellCostMultiplier", FilledCellCostMultiplier);
    // This value and the next are the inputs of ExploreCost.
    r.Field("ExploreBaseCost", ExploreBaseCost);
    r.Field("ExploreCostMultiplier", ExploreCostMultiplier);
    r.Field("CastleRaidWinCoinAmount", CastleRaidWinCoinAmount);
    // This value and the next are the inputs of BuyNodeCost.
    r.Field("BuyNodeInitialCost", BuyNodeInitialCost);
    r.Field("BuyNodeCostIncrease", BuyNodeCostIncrease);
    r.Field("NeighbourRange", NeighbourRange);
    r.Field("NeighbourTriggerDelay", NeighbourTriggerDelay);
    r.Field("WaveCompleteDuration", WaveCompleteDuration);
    r.Field("ExploreCellsCount", ExploreCellsCount);
    r.Field("UnlockAllCellCheat", UnlockAllCellCheat);
    r.Field("NodeMergingOn", NodeMergingOn);
    r.Field("ResetSourceHealthOnNextWave", ResetSourceHealthOnNextWave);
    r.Field("DamageFlashDuration", DamageFlashDuration);
    r.Field("DamageFlashColor", DamageFlashColor);
}

}  // namespace game
