/*
 * Carries one pooled shot from launch to hit. OnSpawn silences the trails, Initialize fixes start,
 * target and distance and sets _isInitialized, and from then on Update counts down the life and
 * calls Movement. Movement steers across x and z and takes the height from the arc; on arrival
 * ApplyDamage hits, plays the effect and calls Despawn. _isInitialized gates update, hit and
 * despawn, so a shot waiting in the pool does none of them.
 */
#include "game/battle/ProjectileBase.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/battle/BattleEffects.h"
#include "game/battle/IDamageReceiver.h"
#include "game/core/Service.h"
#include "game/core/pools/PoolsService.h"

namespace game {
namespace {

float Horizontal(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(b.x - a.x, b.z - a.z));
}

}  // namespace

void ProjectileBase::OnSpawn() {
    gameObject().SetActive(true);
    if (!_trailsFound) {
        for (auto* trail : gameObject().GetComponentsInChildren<engine::TrailRenderer>(true))
            _trailRenderers.emplace_back(trail);
        _trailsFound = true;
    }
    for (auto& trail : _trailRenderers) {
        if (auto* t = trail.get()) {
            t->Clear();
            // Emission stays off until Initialize, so moving the object between leaving the pool
            // and launch draws no streak.
            t->emitting = false;
        }
    }
}

void ProjectileBase::Initialize(const DamageData& damageData, IDamageReceiver& target,
                                glm::vec3 moveDirection) {
    const IDamageReceiver* damager = damageData.damager.get();
    _teamID = damager ? damager->TeamId() : 0;
    _damage = damageData.damageValue;
    const glm::vec3 own = transform().position();
    _targetPos = target.Transform().position() + glm::vec3(0.0f, own.y, 0.0f);
    _startPos = own;
    _target = engine::Ref<IDamageReceiver>(&target);
    _moveDirection = moveDirection;
    _traveledDistance = 0.0f;
    _isInitialized = true;
    _currentLife = lifeSpan;
    _totalDistance = Horizontal(_startPos, _targetPos);
    if (auto* v = visual.get()) v->LookAt(_targetPos);
    for (auto& trail : _trailRenderers) {
        if (auto* t = trail.get()) {
            t->Clear();
            t->emitting = true;
        }
    }
    // Nothing to fly (no speed, or launched on the target itself): the hit is at once.
    if (speed <= 0.0f || _totalDistance <= 0.0f) {
        // Moved first because the hit effect plays at the shot's own position.
        transform().SetPosition(target.Transform().position());
        ApplyDamage();
    }
}

void ProjectileBase::Update() {
    if (!_isInitialized) return;
    // A life span of zero or less skips the countdown, so such a shot has no time limit.
    if (_currentLife > 0.0f) {
        _currentLife -= engine::Time::deltaTime;
        if (_currentLife <= 0.0f) {
            Despawn();
            return;
        }
    }
    Movement();
}

float ProjectileBase::Progress() const {
    if (_totalDistance <= 0.0f) return 1.0f;
    return std::clamp(_traveledDistance / _totalDistance, 0.0f, 1.0f);
}

void ProjectileBase::Movement() {
    if (speed <= 0.0f) return;
    engine::Transform& t = transform();
    const glm::vec3 pos = t.position();
    // A lost target leaves _targetPos at its last known place; the shot flies on to there and then
    // despawns without damage.
    if (IDamageReceiver* target = _target.get())
        _targetPos = target->Transform().position() + glm::vec3(0.0f, pos.y, 0.0f);
    const float distance = Horizontal(pos, _targetPos);
    if (distance < 0.2f) {
        if (_target) ApplyDamage();
        else Despawn();
        return;
    }
    glm::vec3 dir(0.0f);
    if (distance > 0.00001f)
        dir = glm::vec3(_targetPos.x - pos.x, 0.0f, _targetPos.z - pos.z) / distance;
    const glm::vec3 step = dir * (speed * engine::Time::deltaTime);
    _traveledDistance += glm::length(step);
    // Height comes from progress, not from adding up steps. If the target moves away, the distance
    // flown can pass _totalDistance; Progress then stays at 1 and the shot keeps to its launch
    // height.
    const float height = _startPos.y + CalculateCurveHeight(Progress());
    const glm::vec3 next(pos.x + step.x, height, pos.z + step.z);
    t.SetPosition(next);
    const glm::vec3 move = next - pos;
    if (move != glm::vec3(0.0f))
        if (auto* v = visual.get()) v->LookAt(v->position() + move);
}

// With curveAmount 2, progress 0.25 gives 4 * 2 * 0.25 * 0.75 = 1.5, 0.5 gives the peak of 2, and
// both ends give 0.
float ProjectileBase::CalculateCurveHeight(float progress) const {
    return 4.0f * curveAmount * progress * (1.0f - progress);
}

void ProjectileBase::ApplyDamage() {
    if (!_isInitialized) return;
    if (IDamageReceiver* target = _target.get()) ApplyDamage(*target);
    else Despawn();
}

void ProjectileBase::ApplyDamage(IDamageReceiver& target) {
    if (!_isInitialized) return;
    target.ApplyDamage(DamageData(_damage, glm::vec3(0.0f), nullptr));
    SpawnHitFx();
    Despawn();
}

void ProjectileBase::SpawnHitFx() {
    BattleEffects::PlayPooled(hitFx, transform().position(), transform().parent());
}

void ProjectileBase::Despawn() {
    if (!_isInitialized) return;
    // Cleared before the pool is called, so a despawn that comes back here ends at the check
    // above.
    _isInitialized = false;
    _target.reset();
    auto& pools = Service::Pools();
    if (pools.IsSpawned(this)) pools.Despawn(this);
    else gameObject().SetActive(false);
}

void ProjectileBase::OnDespawn() {
    _isInitialized = false;
    _target.reset();
}

}  // namespace game
