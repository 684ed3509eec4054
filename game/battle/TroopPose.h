#pragma once
// Draws a troop's animation: reads its animator's state and time and moves the model: a bob
// while walking, a lunge towards the facing side while attacking, still while idle.
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class TroopPose : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    float walkBobHeight = 0.08f;
    float attackLunge = 0.18f;

    // The troops' shared controller: "Walking" (bool) and "Attack" (trigger) over Idle, Walk and
    // Attack; the attack clip calls "AttackListner" at its hit frame.
    static std::shared_ptr<const engine::AnimatorController> Controller();
    static constexpr float AttackClipLength = 0.4f;
    static constexpr float AttackHitTime = 0.2f;

protected:
    void LateUpdate() override;
};

}  // namespace game
