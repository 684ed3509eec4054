#include "game/battle/AIMovement.h"

#include "engine/core/Transform.h"
#include "game/battle/TroopActor.h"

namespace game {

void AIMovement::Init(float movementSpeed, TroopActor& actor) {
    _actor = engine::Ref<TroopActor>(actor);
    Speed = movementSpeed;
}

void AIMovement::StartMoving() {
    _moving = true;
    RecalculatePath();
}

void AIMovement::StopMoving() {
    _moving = false;
    _velocity = glm::vec3(0.0f);
}

void AIMovement::RecalculatePath() {
    TroopActor* actor = _actor.get();
    if (!actor) return;
    IDamageReceiver* target = actor->Target();
    if (!target) return;
    glm::vec3 p = target->Transform().position();
    p.y = 0.0f;
    _destination = p;
    _hasDestination = true;
}

void AIMovement::Step(float deltaTime) {
    if (!_moving || !_hasDestination) {
        _velocity = glm::vec3(0.0f);
        return;
    }
    engine::Transform& t = transform();
    glm::vec3 pos = t.position();
    glm::vec3 to = _destination - pos;
    to.y = 0.0f;
    const float distance = glm::length(to);
    if (distance <= stoppingDistance || Speed <= 0.0f) {
        _velocity = glm::vec3(0.0f);
        return;
    }
    const float step = Speed * deltaTime;
    const glm::vec3 dir = to / distance;
    _velocity = dir * Speed;
    if (step >= distance) pos += to;
    else pos += dir * step;
    t.SetPosition(pos);
}

}  // namespace game
