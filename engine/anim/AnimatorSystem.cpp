/*
 * Keeps the list of enabled animators and advances them from one stage callback, held from
 * construction to destruction. Animators may come and go while the list is being walked, which
 * ticking_ makes possible.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"

namespace engine {

AnimatorSystem::AnimatorSystem(Application& app) : app_(app) {
    animators_.reserve(256);
    hook_ = app_.AddStageCallback(
        Stage::Update, [this] { Tick(Time::deltaTime); }, StageOrder::Animation);
}

AnimatorSystem::~AnimatorSystem() { app_.RemoveStageCallback(Stage::Update, hook_); }

AnimatorSystem* AnimatorSystem::Find() {
    return Application::HasCurrent() ? Application::Current().FindExtension<AnimatorSystem>()
                                     : nullptr;
}

void AnimatorSystem::Add(Animator* a) {
    // A second entry would advance the animator twice a frame.
    if (std::find(animators_.begin(), animators_.end(), a) == animators_.end())
        animators_.push_back(a);
}

void AnimatorSystem::Remove(Animator* a) {
    auto it = std::find(animators_.begin(), animators_.end(), a);
    if (it == animators_.end()) return;
    if (ticking_) *it = nullptr;  // the running tick skips it; the slot goes afterwards
    else animators_.erase(it);
}

void AnimatorSystem::Tick(float deltaTime) {
    if (ticking_) return;
    ticking_ = true;
    // The count is fixed up front, so additions wait for the next tick. Access is by index because
    // a push_back may reallocate the list.
    const size_t n = animators_.size();
    for (size_t i = 0; i < n; ++i)
        if (Animator* a = animators_[i]) a->Advance(deltaTime);
    ticking_ = false;
    std::erase(animators_, nullptr);
}

}  // namespace engine
