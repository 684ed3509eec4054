#pragma once
// Lootbox slot settings ("Configs/LootboxesService"): slot count, wins per box, the Gem price of
// skipping and the boxes given first.
#include <memory>
#include <vector>

#include "engine/resources/AssetReader.h"

namespace game {

class LootboxConfig;

class LootboxesServiceConfig : public engine::ScriptableObject {
public:
    int SlotCount = 0;
    int WinsCountToRecieveLootbox = 3;
    int SecondsSkippedPerGem = 60;
    std::vector<std::shared_ptr<LootboxConfig>> TutorialLootboxes;

    // Gems for skipping that many seconds, rounded up; 0 for none (or a time already past).
    int GetSkipSecondsCost(int secondsToSkip) const;

    // A rate of 0 Gems or less per second would make skipping free or divide by zero: refused.
    void Read(const engine::AssetReader& r);
};

}  // namespace game
