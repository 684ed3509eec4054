#pragma once
// A troop's walking: it heads for its destination on the ground at its speed while moving, and
// stands while stopped. The destination is set when chasing starts and when the target changes.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class TroopActor;

class AIMovement : public engine::Component {
public:
    float Speed = 0.0f;
    float stoppingDistance = 0.05f;

    void Init(float movementSpeed, TroopActor& actor);
    void StartMoving();
    void StopMoving();
    // The destination becomes the target's position (when one is near the walkable ground).
    void RecalculatePath();

    bool IsMoving() const { return _moving; }
    const glm::vec3& Destination() const { return _destination; }
    glm::vec3 Velocity() const { return _velocity; }
    // Moves one step; called by the troop's own frame update.
    void Step(float deltaTime);

private:
    engine::Ref<TroopActor> _actor;
    glm::vec3 _destination{0.0f};
    glm::vec3 _velocity{0.0f};
    bool _moving = false;
    bool _hasDestination = false;
};

}  // namespace game
