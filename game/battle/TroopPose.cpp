/*
 * Supplies the troop animator's state graph and draws its states as offsets of the model. The
 * clips built here carry lengths and the hit event; the visible motion comes from LateUpdate,
 * which reads the animator's current state and time and sets the local position. The names used
 * there must match those given to AddState.
 */
#include "game/battle/TroopPose.h"

#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Transform.h"

namespace game {

std::shared_ptr<const engine::AnimatorController> TroopPose::Controller() {
    // Built on the first call and then shared by all callers, which is why it is handed out as
    // const.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        using engine::AnimatorConditionMode;
        using engine::AnimatorControllerParameterType;
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddParameter("Walking", AnimatorControllerParameterType::Bool);
        c->AddParameter("Attack", AnimatorControllerParameterType::Trigger);
        auto attack = std::make_shared<engine::AnimationClip>("Attack", AttackClipLength, false);
        attack->AddEvent(AttackHitTime, "AttackListner");
        c->AddState("Idle", std::make_shared<engine::AnimationClip>("Idle", 1.0f, true));
        c->AddState("Walk", std::make_shared<engine::AnimationClip>("Walk", 0.5f, true));
        c->AddState("Attack", attack);
        c->AddTransition("Idle", "Walk").When("Walking", AnimatorConditionMode::If);
        c->AddTransition("Walk", "Idle").When("Walking", AnimatorConditionMode::IfNot);
        // An attack can start from any state, and canTransitionToSelf lets a new trigger restart
        // one already playing.
        c->AddAnyStateTransition("Attack")
            .When("Attack", AnimatorConditionMode::If)
            .canTransitionToSelf = true;
        // Exit time 1 lets the attack play to its end; the Walking flag then chooses between this
        // way out and the one to Idle.
        c->AddTransition("Attack", "Walk")
            .AtExitTime(1.0f)
            .When("Walking", AnimatorConditionMode::If);
        c->AddTransition("Attack", "Idle")
            .AtExitTime(1.0f)
            .When("Walking", AnimatorConditionMode::IfNot);
        return c;
    }();
    return controller;
}

void TroopPose::LateUpdate() {
    engine::Animator* a = animator.get();
    if (!a) return;
    const engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo();
    // Keeps the part within the current loop: 2.25 becomes 0.25, where the walk bob is at full
    // height. Each loop holds two bobs.
    const float t = info.normalizedTime - std::floor(info.normalizedTime);
    glm::vec3 offset(0.0f);
    if (info.IsName("Walk")) {
        offset.y = walkBobHeight * std::fabs(std::sin(t * 2.0f * 3.14159265f));
    } else if (info.IsName("Attack")) {
        // Held at 1 instead of wrapped, because the attack does not loop: at 1.25 a wrapped time
        // would show the lunge again.
        const float k = std::fmin(info.normalizedTime, 1.0f);
        offset.x = -attackLunge * std::sin(k * 3.14159265f);
    }
    // Written in other states too, with a zero offset, so that Idle brings the model back to rest.
    transform().SetLocalPosition(offset);
}

}  // namespace game
