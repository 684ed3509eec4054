/*
 * Runs a troop as a loop of three steps, one per update: idle finds a target, chase walks to it,
 * and attack strikes while it stays in range. Losing the target, or its moving out of range, leads
 * back to idle. Attacking is split in two: the attack step only fires the animation trigger, and
 * the damage or projectile comes later, when AttackListner is called. The steps share one current
 * target, whose death handler is added and removed together with it.
 */
#include "game/battle/TroopActor.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/battle/AIMovement.h"
#include "game/battle/BattleService.h"
#include "game/battle/FlashFX.h"
#include "game/battle/ProjectileBase.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/core/pools/PoolsService.h"
#include "game/economy/ActorData.h"
#include "game/flow/BoardConfig.h"
#include "game/flow/GameFlowService.h"

namespace game {

int TroopActor::WalkKey() {
    static const int id = engine::Animator::StringToHash("Walking");
    return id;
}

int TroopActor::AttackKey() {
    static const int id = engine::Animator::StringToHash("Attack");
    return id;
}

void TroopActor::Init(std::shared_ptr<const ActorData> actorData, int teamId, int level) {
    BaseActor::Init(std::move(actorData), teamId, level);
    // Set directly rather than through SwitchState, so no animator or movement call is made here.
    ActorState = ActorState::IDLE;
    if (auto* m = AIMovement.get()) m->Init(ActorStats.MoveSpeed, *this);
}

// Multiplies the current stats and rounds down, so a damage of 15 at 1.5 becomes 22, and a second
// call would compound the first.
void TroopActor::ApplyStatsMultiplier(float multiplier) {
    if (multiplier == 1.0f) return;
    ActorStats.Health =
        static_cast<int>(std::floor(static_cast<float>(ActorStats.Health) * multiplier));
    if (_health) {
        _health->SetMaxHealth(ActorStats.Health);
        _health->Reset();
    }
    ActorStats.Damage =
        static_cast<int>(std::floor(static_cast<float>(ActorStats.Damage) * multiplier));
    ActorStats.Armor =
        static_cast<int>(std::floor(static_cast<float>(ActorStats.Armor) * multiplier));
}

// Reading the target may also drop it, but the state stays as it was: each step has to handle null
// itself.
IDamageReceiver* TroopActor::Target() {
    IDamageReceiver* t = CurrentTarget.get();
    if (!t) return nullptr;
    // A troop the wave has despawned (or whose object is gone) is nobody's target any more.
    if (_targetActor && _targetActor->IsDespawned()) {
        RemoveCurrentTarget();
        return nullptr;
    }
    return t;
}

void TroopActor::OnUpdate(float deltaTime) {
    (void)deltaTime;
    switch (ActorState) {
        case ActorState::IDLE:
            IdleState();
            break;
        case ActorState::CHASE:
            ChaseState();
            break;
        case ActorState::ATTACK:
            AttackState();
            break;
    }
}

void TroopActor::IdleState() {
    // A target kept from an attack that fell out of range is chased again without a new search.
    if (!Target()) {
        auto& battle = Service::BattleService();
        IDamageReceiver* found = Data && Data->TargetOnlyEnemySource
                                     ? battle.FindEnemySource(TeamId())
                                     : battle.FindNearestEnemy(*this);
        if (!found) return;
        AssignNewTarget(*found);
    }
    SwitchState(ActorState::CHASE);
}

void TroopActor::ChaseState() {
    IDamageReceiver* target = Target();
    if (!target) {
        SwitchState(ActorState::IDLE);
        return;
    }
    const float now = engine::Time::time;
    // The search and path refresh are throttled, while the range check below runs on every chase
    // update. With the fallback delay of 0.05 s there are at most about 20 looks per second.
    if (_currentUpdateDelay < now) {
        if (!(Data && Data->TargetOnlyEnemySource)) {
            IDamageReceiver* nearest = Service::BattleService().FindNearestEnemy(*this);
            // Finding nobody keeps the present target. A nearer enemy replaces it without leaving
            // CHASE, so the walk goes on.
            if (nearest && &nearest->Transform() != &target->Transform()) {
                RemoveCurrentTarget();
                AssignNewTarget(*nearest);
                target = nearest;
            }
        }
        // The path follows the target once it has walked on since the last look.
        if (auto* m = AIMovement.get()) m->FollowTarget();
        auto config = ConfigsData::Board();
        _currentUpdateDelay = now + (config ? config->TroopUpdateDelay : 0.05f);
        if (auto* m = AIMovement.get()) SetFacing(m->Velocity().x > 0.0f);
    }
    // Attack starts below Range - 0.01 but ends only above Range + 0.01. With a range of 2 that is
    // 1.99 and 2.01, and the gap stops a troop at the edge from flipping between states.
    if (glm::distance(transform().position(), target->Transform().position()) <
        ActorStats.Range - 0.01f)
        SwitchState(ActorState::ATTACK);
}

void TroopActor::AttackState() {
    IDamageReceiver* target = Target();
    if (!target) {
        SwitchState(ActorState::IDLE);
        return;
    }
    const glm::vec3 own = transform().position();
    const glm::vec3 other = target->Transform().position();
    if (glm::distance(own, other) > ActorStats.Range + 0.01f) {
        SwitchState(ActorState::IDLE);
        return;
    }
    SetFacing(other.x > own.x);
    const float now = engine::Time::time;
    // The field holds the time of the next allowed attack, so leaving and re-entering ATTACK does
    // not shorten the wait. An attack speed of 2 gives 0.5 s between triggers.
    if (_attackDelay < now) {
        _attackDelay = now + 1.0f / ActorStats.AttackSpeed;
        Attack();
    }
}

void TroopActor::SetFacing(bool faceRight) {
    if (auto* p = actorPivot.get()) {
        const glm::vec3 s = p->localScale();
        // A negative x scale means facing right. Taking the absolute value first makes repeated
        // calls harmless: -1.2 stays -1.2 while facing right.
        const float x = faceRight ? -std::fabs(s.x) : std::fabs(s.x);
        if (s.x != x) p->SetLocalScale({x, s.y, s.z});
    }
}

void TroopActor::Attack() {
    if (auto* a = anim.get()) a->SetTrigger(AttackKey());
}

void TroopActor::SwitchState(game::ActorState s) {
    // Re-entering the same state must not repeat the animator and movement calls.
    if (s == ActorState) return;
    ActorState = s;
    if (s == ActorState::CHASE) {
        if (auto* a = anim.get()) a->SetBool(WalkKey(), true);
        if (auto* m = AIMovement.get()) m->StartMoving();
    } else {
        if (auto* a = anim.get()) a->SetBool(WalkKey(), false);
        if (auto* m = AIMovement.get()) m->StopMoving();
    }
}

void TroopActor::AssignNewTarget(IDamageReceiver& target) {
    // The troop watches its current target only, and leaves that watch whenever it drops the
    // target or is destroyed (OnDestroy), so the handler may hold the troop itself: a capture
    // that small fits in the handler without a heap block, and troops re-target all the time.
    RemoveCurrentTarget();
    CurrentTarget = engine::Ref<IDamageReceiver>(&target);
    // Null for a target that is not a BaseActor, which makes Target() skip the despawn check for
    // it.
    _targetActor = dynamic_cast<BaseActor*>(&target);
    target.AddOnDeath([this](IDamageReceiver& dead) { TargetDeadListner(dead); }, this);
}

void TroopActor::RemoveCurrentTarget() {
    // The handler has to come off before the reference is cleared, as the target cannot be reached
    // afterwards. Without a live target this step is skipped, so calling it twice is fine.
    if (IDamageReceiver* t = CurrentTarget.get()) t->RemoveOnDeath(this);
    CurrentTarget.reset();
    _targetActor = nullptr;
}

void TroopActor::TargetDeadListner(IDamageReceiver& dead) {
    IDamageReceiver* t = CurrentTarget.get();
    // Only the death of the current target sends the troop back to idle.
    if (t && &dead.Transform() == &t->Transform()) {
        RemoveCurrentTarget();
        SwitchState(ActorState::IDLE);
    }
}

void TroopActor::OnDestroy() {
    // Destroyed without dying (a scene or pool torn down): the target must not keep our handler.
    RemoveCurrentTarget();
}

void TroopActor::LeaveFight() {
    RemoveCurrentTarget();
    if (auto* m = AIMovement.get()) m->StopMoving();
}

void TroopActor::AttackListner() {
    // Time passes between the trigger and this call, so game state, target and troop are all
    // checked again. The hit goes to whoever is the target now, even if the attack began against
    // another.
    if (Service::GameFlow().State != GameState::Gameplay) return;
    IDamageReceiver* target = Target();
    if (!target || !IsAvailable()) return;
    const DamageData damage(ActorStats.Damage, glm::vec3(0.0f), this);
    // Without a projectile prefab the hit is melee and lands at once.
    if (_projectilePrefab.empty()) {
        target->ApplyDamage(damage);
        return;
    }
    engine::Transform& t = transform();
    const glm::vec3 at = t.position() + 0.25f * t.forward() + 0.25f * t.up();
    auto* projectile =
        Service::Pools().Spawn<ProjectileBase>(_projectilePrefab, at, glm::quat(1, 0, 0, 0));
    if (!projectile) return;
    glm::vec2 d(target->Transform().position().x - t.position().x,
                target->Transform().position().y - t.position().y);
    const float len = glm::length(d);
    // Dividing by a length near zero would give a meaningless direction, so a target at the same x
    // and y yields a zero vector. An offset of (3, 4) has length 5 and gives (0.6, 0.8).
    const glm::vec2 dir = len > 0.00001f ? d / len : glm::vec2(0.0f);
    projectile->Initialize(damage, *target, glm::vec3(dir, 0.0f));
}

void TroopActor::FlashFx() {
    auto* sprite = visualSprite.get();
    if (!sprite) return;
    auto config = ConfigsData::Board();
    // Without a board config the flash falls back to white for 0.2 s.
    FlashFX::FlashSprite(*sprite, config ? config->DamageFlashColor : engine::Color(1, 1, 1, 1),
                         config ? config->DamageFlashDuration : 0.2f, _flashTween);
}

}  // namespace game
