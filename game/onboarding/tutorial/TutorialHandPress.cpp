/*
 * Scales the pointer from the progress of the animator's press state, so the clip serves as a
 * timer and the size is computed here.
 */
#include "game/onboarding/tutorial/TutorialHandPress.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

namespace game {

std::shared_ptr<const engine::AnimatorController> TutorialHandPress::Controller() {
    // Built on the first call and shared by later callers.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState("Press",
                    std::make_shared<engine::AnimationClip>("HandPress", kPressLength, false));
        return c;
    }();
    return controller;
}

void TutorialHandPress::LateUpdate() {
    engine::Transform* target = pointer.get();
    if (!target) return;
    // Full size is the default, so disabling the animator in mid-press restores the pointer.
    float scale = 1.0f;
    if (engine::Animator* a = animator.get(); a && a->isActiveAndEnabled()) {
        const engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo();
        if (info.IsName("Press")) {
            const float k = std::clamp(info.normalizedTime, 0.0f, 1.0f);
            // Half a sine wave: k = 0 gives 1, 0.5 gives 0.85 and 1 gives 1 again. The clamp keeps
            // k from passing 1, where the sine would turn negative and enlarge the pointer.
            scale = 1.0f - kPressDepth * std::sin(k * 3.14159265f);
        }
    }
    target->SetLocalScale(glm::vec3(scale, scale, 1.0f));
}

}  // namespace game
