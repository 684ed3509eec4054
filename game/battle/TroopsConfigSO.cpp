/*
 * Fills the troop settings from an asset, matching each member to a field by name.
 */
#include "game/battle/TroopsConfigSO.h"

#include "game/economy/ActorData.h"

namespace game {

void TroopsConfigSO::Read(const engine::AssetReader& r) {
    r.Field("TroopsData", TroopsData);
    r.Field("DeathVFX", DeathVFX);
    r.Field("TroopHitVfxPrefab", TroopHitVfxPrefab);
}

}  // namespace game
