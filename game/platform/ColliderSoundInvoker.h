#pragma once
// Plays a named sound when a 2D collision begins with an object on one of the chosen layers.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class ColliderSoundInvoker : public engine::Component {
public:
    std::string _soundName;
    int32_t _collisionLayer = 0;  // layer mask

    // The physics calls it when a 2D collision with `other` begins.
    void OnCollisionEnter2D(const engine::GameObject& other);

    // Whether the layer (taken modulo 32) is in the mask.
    static bool IsInMask(int32_t mask, int layer);
};

}  // namespace game
