#include "game/battle/ExplosiveProjectile.h"

#include "game/battle/BattleService.h"
#include "game/battle/IDamageReceiver.h"
#include "game/core/Service.h"

namespace game {

void ExplosiveProjectile::ApplyDamage() {
    if (!_isInitialized) return;
    Service::BattleService().FindEnemiesInArea(_teamID, transform(), areaOfEffect, _hits);
    // The list is our own copy: a receiver that dies on the way cannot shift the others.
    for (IDamageReceiver* receiver : _hits)
        receiver->ApplyDamage(DamageData(_damage, glm::vec3(0.0f), nullptr));
    _hits.clear();
    SpawnHitFx();
    Despawn();
}

void ExplosiveProjectile::ApplyDamage(IDamageReceiver& target) {
    (void)target;
    ApplyDamage();
}

}  // namespace game
