#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace game {

class IDamageReceiver;

// One attack as it travels from the attacker to the receiver; copied when passed.
struct DamageData {
    int damageValue = 0;                   // offered, before the receiver's reduction
    glm::vec2 hitPoint{0.0f};              // x and y of the position given; nobody reads it
    engine::Ref<IDamageReceiver> damager;  // the attacker; none for a projectile's hit

    DamageData() = default;
    DamageData(int damage, glm::vec3 position, IDamageReceiver* attacker)
        : damageValue(damage), hitPoint(position.x, position.y), damager(attacker) {}
};

}  // namespace game
