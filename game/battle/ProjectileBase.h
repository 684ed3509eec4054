#pragma once
// A pooled shot of a ranged troop or a tower: it homes on its target across the ground while rising
// and falling on a parabola, hits when horizontally close, and goes back to its pool. One that has
// not hit within its life span vanishes without effect.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/TrailRenderer.h"
#include "game/battle/DamageData.h"
#include "game/core/pools/IPoolable.h"

namespace game {

class IDamageReceiver;

class ProjectileBase : public engine::Component, public IPoolable {
public:
    float lifeSpan = 2.0f;     // seconds
    float speed = 10.0f;       // world units per second along the ground; <= 0 hits at once
    float curveAmount = 2.0f;  // the arc's peak above the launch height
    engine::Ref<engine::Transform> visual;
    std::string hitFx;

    void OnSpawn() override;
    void OnDespawn() override;
    virtual void Initialize(const DamageData& damageData, IDamageReceiver& target,
                            glm::vec3 moveDirection);
    virtual void Movement();
    virtual float CalculateCurveHeight(float progress) const;
    virtual void ApplyDamage();
    virtual void ApplyDamage(IDamageReceiver& target);
    virtual void SpawnHitFx();

    bool IsInFlight() const { return _isInitialized; }
    // Launch-to-arrival progress 0..1 (1 at once for a launch with no distance to fly).
    float Progress() const;

protected:
    void Update() override;
    // Back to the pool; nothing the second time.
    void Despawn();

    int _damage = 0;
    glm::vec3 _targetPos{0.0f};
    glm::vec3 _startPos{0.0f};
    glm::vec3 _moveDirection{0.0f};
    bool _isInitialized = false;
    engine::Ref<IDamageReceiver> _target;
    int _teamID = 0;
    float _currentLife = 0.0f;
    float _totalDistance = 0.0f;
    float _traveledDistance = 0.0f;
    std::vector<engine::Ref<engine::TrailRenderer>> _trailRenderers;
    bool _trailsFound = false;
};

}  // namespace game
