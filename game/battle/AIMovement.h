#pragma once
// A troop's walking on the navigation mesh: its agent heads for the destination while moving and
// is switched off while the troop stands. The destination is the target's position at the last
// look (set when chasing starts, when the target changes and on every re-evaluation).
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"

namespace game {

class TroopActor;

class AIMovement : public engine::Component {
public:
    engine::Ref<engine::NavMeshAgent> NavmeshAgent;
    float Speed = 0.0f;

    void Init(float movementSpeed, TroopActor& actor);
    void StartMoving();
    void StopMoving();
    // Nothing while a path is still being planned; otherwise the mesh point nearest the target
    // (within 2 units) becomes the destination, or the old one stays.
    void RecalculatePath();
    glm::vec3 Velocity() const;

private:
    engine::Ref<TroopActor> _actor;
};

}  // namespace game
