/*
 * Prices the skipping of an unlock wait in Gems and reads the lootbox slot settings from an asset.
 */
#include "game/meta/LootboxesServiceConfig.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "game/meta/LootboxConfig.h"

namespace game {

// Part of a Gem costs a whole one: at 60 seconds per Gem, 60 seconds cost 1 and 61 cost 2.
int LootboxesServiceConfig::GetSkipSecondsCost(int secondsToSkip) const {
    if (secondsToSkip <= 0) return 0;
    int rate = SecondsSkippedPerGem;
    if (rate <= 0) {
        engine::Debug::LogWarning("SecondsSkippedPerGem is not positive: 60 seconds per Gem.");
        rate = 60;
    }
    const float gems = std::ceil(static_cast<float>(secondsToSkip) / static_cast<float>(rate));
    // As a float the int maximum rounds up to 2147483648, so any value below it converts without
    // overflow.
    return gems >= static_cast<float>(std::numeric_limits<int>::max())
               ? std::numeric_limits<int>::max()
               : static_cast<int>(gems);
}

void LootboxesServiceConfig::Read(const engine::AssetReader& r) {
    r.Field("SlotCount", SlotCount);
    r.Field("WinsCountToRecieveLootbox", WinsCountToRecieveLootbox);
    r.Field("SecondsSkippedPerGem", SecondsSkippedPerGem);
    if (SecondsSkippedPerGem <= 0) r.Fail("SecondsSkippedPerGem", "must be at least 1");
    r.Field("TutorialLootboxes", TutorialLootboxes);
}

}  // namespace game
