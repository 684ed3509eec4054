#pragma once
// The enemy base of castle waves: a damage receiver of the enemy team whose destruction pays a
// coin reward and wins the wave. Created once per board and revived by a later castle wave.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/battle/Health.h"
#include "game/battle/HealthBarHook.h"
#include "game/battle/IDamageReceiver.h"

namespace game {

class FlashFX;

class EnemyCastle : public engine::Component, public DamageReceiverBase {
public:
    engine::Ref<engine::Transform> castleTransform;
    engine::Ref<engine::GameObject> castleVisual;
    HealthBarHook healthBar;
    std::string castleDestroyVfxPrefab;
    engine::Ref<engine::GameObject> tent;
    engine::Ref<FlashFX> flashFX;

    EnemyCastle() { _teamId = 1; }

    engine::Transform& Transform() override {
        return castleTransform ? *castleTransform : transform();
    }
    float ApplyDamage(const DamageData& damage) override;
    void Kill() override {}
    void ApplyHeal(int hp) override;
    // First call: a new health of this size; later calls refill it and let the castle fight again.
    void Init(int health);
    void Die();
    void SetVisible(bool isVisible);
    // Flies a gold coin from the castle to the gold counter, which pays the raid reward on arrival.
    void CoinReward();

    const Health* GetHealth() const { return _health ? &*_health : nullptr; }

private:
    std::optional<Health> _health;
    bool _wasInitialized = false;
};

}  // namespace game
