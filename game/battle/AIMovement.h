#pragma once
// A troop's walking on the navigation mesh: its agent heads for the destination while moving and
// is switched off while the troop stands. The destination is the target's position at the last
// look (set when chasing starts, when the target changes and once it has moved on).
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
    // RecalculatePath when the target has changed or has moved more than a fraction of a cell
    // across the board from where the last path was planned to.
    void FollowTarget();
    glm::vec3 Velocity() const;

    static constexpr float kRepathFraction = 0.25f;

private:
    engine::Ref<TroopActor> _actor;
    engine::Ref<engine::Transform> _pathTarget;  // the target the path was planned for
    glm::vec3 _pathTargetPosition{0.0f};
};

}  // namespace game
