#pragma once
// Plays a named sound when a 2D collision begins with an object on one of the chosen layers.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/physics/Collision2D.h"

namespace game {

class ColliderSoundInvoker : public engine::Component, public engine::ICollisionListener2D {
public:
    std::string _soundName;
    int32_t _collisionLayer = 0;  // layer mask

    // The contact system calls it when one of this object's flat colliders begins to touch
    // another object's.
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    // Plays the sound when `other` is on a layer of the mask.
    void OnCollisionEnter2D(const engine::GameObject& other);

    // Whether the layer (taken modulo 32) is in the mask.
    static bool IsInMask(int32_t mask, int layer);
};

}  // namespace game
