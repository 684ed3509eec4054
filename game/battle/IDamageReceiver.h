#pragma once
// Anything that can be attacked: troops of both sides, the enemy castle, the board's pulse nodes
// and its buildings. Callers use the transform, the team, ApplyDamage and the death event.
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "game/battle/DamageData.h"

namespace game {

class IDamageReceiver {
public:
    using DamageTakenHandler = std::function<void(IDamageReceiver& receiver, float damage)>;
    using DeathHandler = std::function<void(IDamageReceiver& receiver)>;

    virtual ~IDamageReceiver() = default;

    // Its position for ranges and aiming.
    virtual engine::Transform& Transform() = 0;
    virtual float Radius() const = 0;
    virtual bool IsDead() const = 0;
    virtual bool IsImmortal() const = 0;
    virtual int TeamId() const = 0;
    // Subscriptions are removed by the owner key they were added with.
    virtual void AddOnDamageTaken(DamageTakenHandler handler, const void* owner) = 0;
    virtual void RemoveOnDamageTaken(const void* owner) = 0;
    // Raised once, when the receiver is destroyed.
    virtual void AddOnDeath(DeathHandler handler, const void* owner) = 0;
    virtual void RemoveOnDeath(const void* owner) = 0;
    // The damage actually dealt.
    virtual float ApplyDamage(const DamageData& damage) = 0;
    virtual void Kill() = 0;
    virtual void ApplyHeal(int hp) = 0;
};

// The properties and events every receiver keeps the same way.
class DamageReceiverBase : public IDamageReceiver {
public:
    float _radius = 0.5f;
    bool _isDead = false;
    bool _isImmortal = false;
    int _teamId = 0;
    engine::Event<IDamageReceiver&, float> OnDamageTaken;
    engine::Event<IDamageReceiver&> OnDeath;

    float Radius() const override { return _radius; }
    bool IsDead() const override { return _isDead; }
    bool IsImmortal() const override { return _isImmortal; }
    int TeamId() const override { return _teamId; }
    void AddOnDamageTaken(DamageTakenHandler handler, const void* owner) override {
        OnDamageTaken.Add(std::move(handler), owner);
    }
    void RemoveOnDamageTaken(const void* owner) override { OnDamageTaken.RemoveOwner(owner); }
    void AddOnDeath(DeathHandler handler, const void* owner) override {
        OnDeath.Add(std::move(handler), owner);
    }
    void RemoveOnDeath(const void* owner) override { OnDeath.RemoveOwner(owner); }
};

}  // namespace game
