#pragma once
// A destroy that waits: effects that play once go away by themselves.
#include "engine/core/GameObject.h"

namespace engine {

// Destroys `object` once `seconds` of game time (scaled) have passed; at the end of this frame for
// 0 or less. An object destroyed meanwhile by someone else is left alone.
void Destroy(GameObject* object, float seconds);

}  // namespace engine
