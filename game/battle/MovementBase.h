#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace game::idle {

// A way of moving a scene object. The troops move through AIMovement instead.
class MovementBase : public engine::Component {
public:
    virtual bool IsStopped() const = 0;
    virtual void SetIsStopped(bool stopped) = 0;
    virtual bool IsMovingRight() const = 0;
    virtual glm::vec3 Velocity() const = 0;
    virtual float Speed() const = 0;
    virtual float Radius() const = 0;
    virtual void Stop() = 0;
    virtual void Init(float movementSpeed) = 0;
    virtual bool NeedsPathNow() const = 0;
    virtual void Run() = 0;
};

}  // namespace game::idle
