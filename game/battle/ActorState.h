#pragma once

namespace game {

enum class ActorState { IDLE = 0, CHASE = 1, ATTACK = 2 };

}  // namespace game
