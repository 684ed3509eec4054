#pragma once
// A troop's animation controller: a "Walking" bool and an "Attack" trigger drive a small set of
// clips drawn by moving the model's pose: a walk bob, an attack lunge whose hit frame calls the
// model's AnimEventListner. Clips run on scaled time, so a paused game holds them.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class AnimEventListner;

class TroopAnimator : public engine::Component {
public:
    engine::Ref<engine::Transform> pose;  // the model's root the clips move
    engine::Ref<AnimEventListner> events;
    float attackClipLength = 0.4f;  // seconds
    float attackHitTime = 0.2f;     // the hit frame, seconds into the attack clip
    float walkBobHeight = 0.08f;
    float walkBobRate = 6.0f;  // bobs per second
    float attackLunge = 0.18f;

    static int StringToHash(std::string_view name);
    void SetBool(int id, bool value);
    void SetTrigger(int id);
    bool GetBool(int id) const;
    bool IsAttacking() const { return _attackTime >= 0.0f; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool _walking = false;
    bool _attackTriggered = false;
    float _attackTime = -1.0f;  // time into the running attack clip, -1 when none runs
    bool _hitDone = false;
    float _walkTime = 0.0f;
};

}  // namespace game
