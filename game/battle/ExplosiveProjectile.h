#pragma once
#include <vector>

#include "game/battle/ProjectileBase.h"

namespace game {

// A shell that damages every enemy within its radius where it lands, the aimed target only if it
// is inside.
class ExplosiveProjectile : public ProjectileBase {
public:
    float areaOfEffect = 2.0f;

    void ApplyDamage() override;
    void ApplyDamage(IDamageReceiver& target) override;

private:
    std::vector<IDamageReceiver*> _hits;  // kept between shots
};

}  // namespace game
