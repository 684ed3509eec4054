/*
 * Turns a contact into a sound: the collision callback finds the other object, and the overload
 * tests its layer before asking the audio service to play.
 */
#include "game/platform/ColliderSoundInvoker.h"

#include "engine/core/GameObject.h"
#include "game/core/Service.h"
#include "game/platform/AudioService.h"

namespace game {

bool ColliderSoundInvoker::IsInMask(int32_t mask, int layer) {
    const auto m = static_cast<uint32_t>(mask);
    // Adding a bit that is already set changes nothing. For mask 10, layer 3 gives 10 | 8 = 10, a
    // match; layer 2 gives 10 | 4 = 14, no match.
    return (m | (1u << (static_cast<uint32_t>(layer) & 31u))) == m;
}

void ColliderSoundInvoker::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (const engine::GameObject* other = collision.gameObject()) OnCollisionEnter2D(*other);
}

void ColliderSoundInvoker::OnCollisionEnter2D(const engine::GameObject& other) {
    if (IsInMask(_collisionLayer, other.layer())) Service::Audio().PlaySound(_soundName);
}

}  // namespace game
