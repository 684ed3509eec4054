/*
 * Plays the walk and attack clips by hand. SetBool and SetTrigger just store requests; Update
 * turns them into a pose offset, calls the hit listener once per attack and writes the offset,
 * which is zero at rest. An attack hides the walk bob, and ids other than the two known ones are
 * ignored.
 */
#include "game/battle/TroopAnimator.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "game/battle/AnimEventListner.h"

namespace game {
namespace {
const int kWalking = engine::Shader::PropertyToID("Walking");
const int kAttack = engine::Shader::PropertyToID("Attack");
}  // namespace

int TroopAnimator::StringToHash(std::string_view name) { return engine::Shader::PropertyToID(name); }

void TroopAnimator::SetBool(int id, bool value) {
    if (id == kWalking) _walking = value;
}

bool TroopAnimator::GetBool(int id) const { return id == kWalking && _walking; }

void TroopAnimator::SetTrigger(int id) {
    if (id == kAttack) _attackTriggered = true;
}

// Drops a pending or running attack, so enabling again does not deliver an old hit; the walking
// flag stays.
void TroopAnimator::OnDisable() {
    _attackTriggered = false;
    _attackTime = -1.0f;
}

void TroopAnimator::Update() {
    const float dt = engine::Time::deltaTime;
    // A trigger during a running attack starts the clip over and allows a new hit.
    if (_attackTriggered) {
        _attackTriggered = false;
        _attackTime = 0.0f;
        _hitDone = false;
    }
    glm::vec3 offset(0.0f);
    if (_attackTime >= 0.0f) {
        _attackTime += dt;
        const float t = std::fmin(_attackTime / attackClipLength, 1.0f);
        // With the default 0.4 second clip, 0.2 seconds in gives t = 0.5 and the full lunge of
        // 0.18; at t = 1 the pose is back at rest.
        offset.x = -attackLunge * std::sin(t * 3.14159265f);  // towards the facing side of the pivot
        // Tested before the clip is ended below, so one long frame that passes both times still
        // hits.
        if (!_hitDone && _attackTime >= attackHitTime) {
            _hitDone = true;
            if (auto* e = events.get()) e->AttackListner();
        }
        if (_attackTime >= attackClipLength) _attackTime = -1.0f;
    } else if (_walking) {
        _walkTime += dt;
        offset.y = walkBobHeight * std::fabs(std::sin(_walkTime * walkBobRate * 3.14159265f));
    }
    if (auto* p = pose.get()) p->SetLocalPosition(offset);
}

}  // namespace game
