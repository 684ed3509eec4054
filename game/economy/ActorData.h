#pragma once
#include <string>

#include "game/economy/UpgradeData.h"

namespace game {

// A troop definition.
class ActorData : public UpgradeData {
public:
    std::string ActorPrefab;     // template of the troop
    std::string ProjectileBase;  // template of its projectile, if it shoots
    bool TargetOnlyEnemySource = false;

    void Read(const engine::AssetReader& r) {
        UpgradeData::Read(r);
        r.Field("ActorPrefab", ActorPrefab);
        r.Field("ProjectileBase", ProjectileBase);
        r.Field("TargetOnlyEnemySource", TargetOnlyEnemySource);
    }
};

}  // namespace game
