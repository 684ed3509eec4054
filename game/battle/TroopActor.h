#pragma once
// A fighting unit of either side: it looks for a target (the nearest enemy, or only the enemy
// base), walks to it, and attacks when in range: in melee, or by launching a projectile at the hit
// frame of its attack animation.
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/battle/ActorState.h"
#include "game/battle/BaseActor.h"

namespace game {

class AIMovement;

class TroopActor : public BaseActor {
public:
    engine::Ref<game::AIMovement> AIMovement;
    engine::Ref<engine::Transform> actorPivot;
    engine::Ref<engine::SpriteRenderer> visualSprite;
    engine::Ref<engine::Animator> anim;
    game::ActorState ActorState = ActorState::IDLE;

    static int WalkKey();
    static int AttackKey();

    void Init(std::shared_ptr<const ActorData> actorData, int teamId, int level) override;
    void OnUpdate(float deltaTime) override;
    void Attack() override;
    void FlashFx() override;
    // Scales an enemy's health, damage and armour by its batch (nothing for exactly 1).
    void ApplyStatsMultiplier(float multiplier);

    // The hit of an attack, from the animation's hit frame.
    void AttackListner();

    void SwitchState(game::ActorState s);
    void AssignNewTarget(IDamageReceiver& target);
    void RemoveCurrentTarget();
    void TargetDeadListner(IDamageReceiver& dead);
    // The current target while it is still a valid one (alive, not despawned, not destroyed).
    IDamageReceiver* Target();

protected:
    void LeaveFight() override;
    void OnDestroy() override;

private:
    void IdleState();
    void ChaseState();
    void AttackState();
    void SetFacing(bool faceRight);

    engine::Ref<IDamageReceiver> CurrentTarget;
    // The target as an actor (null for a base): alive exactly as long as CurrentTarget reads so.
    BaseActor* _targetActor = nullptr;
    float _currentUpdateDelay = 0.0f;
    float _attackDelay = 0.0f;
    engine::Tween _flashTween;  // the hit flash of visualSprite, restarted on every hit
};

}  // namespace game
