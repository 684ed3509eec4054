/*
 * Reads a level group from its asset, from the levels down to the batches of each wave, and then
 * puts the list of levels in order.
 */
#include "game/flow/LevelGroupData.h"

#include "game/economy/ActorData.h"
#include "game/flow/BoardLayoutSO.h"
#include "game/flow/RimsPoolsSO.h"

namespace game {

void Batch::Read(const engine::AssetReader& r) {
    r.Field("SpawnInterval", SpawnInterval);
    r.Field("EnemyCount", EnemyCount);
    r.Field("StatsMultiplier", StatsMultiplier);
    r.Field("EnemyTroop", EnemyTroop);
}

void WaveData::Read(const engine::AssetReader& r) {
    r.Field("WaveStartDelay", WaveStartDelay);
    r.Field("HasCastle", HasCastle);
    r.Field("CastleHP", CastleHP);
    r.Field("Batches", Batches);
}

void LevelData::Read(const engine::AssetReader& r) {
    // Within a group this value does not last: LevelGroupData::Validate overwrites it with the
    // level's place.
    r.Field("orderNo", orderNo);
    r.Field("BoardLayout", BoardLayout);
    r.Field("RimsPools", RimsPools);
    r.Field("Waves", Waves);
}

void LevelGroupData::Read(const engine::AssetReader& r) {
    r.Field("LevelsData", LevelsData);
    Validate();
}

// Safe to repeat: the default level is added only to an empty list, and the numbers depend on
// position alone, so index 0 becomes 1.
void LevelGroupData::Validate() {
    if (LevelsData.empty()) LevelsData.emplace_back();
    for (size_t i = 0; i < LevelsData.size(); ++i) LevelsData[i].orderNo = static_cast<int>(i) + 1;
}

}  // namespace game
