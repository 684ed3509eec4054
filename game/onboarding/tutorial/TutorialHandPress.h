#pragma once
// The press of the guided drag's hand, drawn from its animator: while the animator plays its
// "Press" state the pointer dips to a smaller size and back, as a finger going down on the cell.
// The drag pop-up enables and resets the animator at the start of each loop and disables it when
// the hand sets off.
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class TutorialHandPress : public engine::Component {
public:
    static constexpr float kPressLength = 0.5f;  // seconds of the press clip
    static constexpr float kPressDepth = 0.15f;  // of the pointer's size, at the deepest

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> pointer;

    // One state, "Press", playing the press clip once.
    static std::shared_ptr<const engine::AnimatorController> Controller();

protected:
    void LateUpdate() override;
};

}  // namespace game
