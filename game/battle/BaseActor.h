#pragma once
// What every troop is as a fighter: a damage receiver with health, armour and stats taken from its
// definition at its level, a health bar, a flash and effects on hits and on death.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "game/battle/ActorStats.h"
#include "game/battle/Health.h"
#include "game/battle/HealthBarHook.h"
#include "game/battle/IDamageReceiver.h"
#include "game/core/pools/IPoolable.h"

namespace game {

class ActorData;

class BaseActor : public engine::Component, public DamageReceiverBase, public IPoolable {
public:
    HealthBarHook healthBar;
    int Level = 1;
    std::shared_ptr<const ActorData> Data;
    game::ActorStats ActorStats;
    // A front-line troop can be the nearest enemy of most of the other side at once.
    static constexpr size_t kDeathWatchers = 64;

    engine::Transform& Transform() override { return transform(); }
    float ApplyDamage(const DamageData& damage) override;
    void Kill() override;
    void ApplyHeal(int hp) override;

    void OnSpawn() override;
    void OnDespawn() override {}
    virtual void OnUpdate(float deltaTime) { (void)deltaTime; }
    virtual void Init(std::shared_ptr<const ActorData> actorData, int teamId, int level);
    virtual void GetStatsFromUpgradeData();
    virtual void Attack() {}
    virtual void Die();
    virtual void FlashFx() {}
    // Wave end: the death effect and deactivation, with no death event and no IsDead.
    virtual void Despawn();
    void DeathFx();

    // Dead or despawned troops are no targets and take no damage.
    bool IsDespawned() const { return _isDespawned; }
    bool IsAvailable() const { return !_isDead && !_isDespawned; }
    const Health* GetHealth() const { return _health ? &*_health : nullptr; }
    Health* GetHealth() { return _health ? &*_health : nullptr; }
    const std::string& ProjectilePrefab() const { return _projectilePrefab; }

protected:
    // Called when the troop leaves the fight (death or despawn): drops what it holds on others.
    virtual void LeaveFight() {}

    std::optional<Health> _health;
    std::string _projectilePrefab;
    bool _isDespawned = false;
};

}  // namespace game
