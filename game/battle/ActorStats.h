#pragma once

namespace game {

class BaseActor;

// A troop's fighting numbers at its level (enemies scaled by their batch).
struct ActorStats {
    BaseActor* Actor = nullptr;  // the troop that owns this record
    int Health = 0;
    int Damage = 0;
    float Range = 0.0f;
    float AttackSpeed = 1.0f;  // attacks per second
    float DodgeChance = 0.0f;
    float MoveSpeed = 0.0f;
    int Armor = 0;
};

}  // namespace game
