#pragma once
// The pointing hand of the tutorial: drawn from shapes, its fingertip at the object's origin, and
// bobbing towards what it points at on the unscaled clock (it also moves while the game is paused).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class TutorialHand : public engine::Component {
public:
    static constexpr float kBobDistance = 18.0f;  // canvas units
    static constexpr float kBobTime = 0.45f;      // seconds each way

    // A hand under `parent`, pointing up; its root carries the bob.
    static engine::GameObject& Build(const std::string& name, engine::Transform& parent);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
