/*
 * Moves a bar's value to a new progress and passes every change on to its view updaters.
 * UpdateProgressTo announces the change and defers to the kind's own UpdateTo; all three kinds end
 * up in SetCurrentProgressTo, which stores the value and refreshes the views.
 */
#include "game/ui/ProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/ui/ProgressBarViewUpdater.h"

namespace game {

void ProgressBar::Init(float initialNormalizedProgress) {
    SetCurrentProgressTo(initialNormalizedProgress);
}

engine::Task<> ProgressBar::UpdateProgressTo(float normalizedProgress) {
    // Fired before the move, so CurrentProgress still holds the old value here.
    StartedUpdating.Invoke();
    return UpdateTo(normalizedProgress);
}

void ProgressBar::SetCurrentProgressTo(float normalizedProgress) {
    CurrentProgress = normalizedProgress;
    // Entries whose updater is gone are skipped; the value is passed on without clamping.
    for (auto& updater : progressBarViewUpdaters)
        if (ProgressBarViewUpdater* u = updater.get()) u->UpdateView(normalizedProgress);
}

void ProgressBar::GetAllUpdaters() {
    progressBarViewUpdaters.clear();
    for (ProgressBarViewUpdater* u :
         gameObject().GetComponentsInChildren<ProgressBarViewUpdater>(false))
        progressBarViewUpdaters.emplace_back(u);
}

engine::Task<> InstantProgressBar::UpdateTo(float normalizedProgress) {
    SetCurrentProgressTo(normalizedProgress);
    return engine::CompletedTask();
}

engine::Task<> AnimatedProgressBar::UpdateTo(float normalizedProgress) {
    // Two tweens must not write the same bar; the new one starts from the CurrentProgress the old
    // one reached.
    currentUpdateTween.Kill();
    // The callback holds a Ref and checks it, so a tick after the bar is gone does nothing.
    engine::Ref<AnimatedProgressBar> self(this);
    currentUpdateTween =
        engine::Tweens::Float(CurrentProgress, normalizedProgress, progressDuration,
                              [self](float v) {
                                  if (auto* bar = self.get()) bar->SetCurrentProgressTo(v);
                              })
            .SetEase(progressEase)
            .SetTarget(*this);
    return currentUpdateTween.AwaitCompletion();
}

void AnimatedProgressBar::OnDestroy() { currentUpdateTween.Kill(); }

void LerpedProgressBar::Init(float initialNormalizedProgress) {
    // Both values are set, or the next Update would pull the bar back towards the old target.
    targetValue = initialNormalizedProgress;
    SetCurrentProgressTo(initialNormalizedProgress);
}

engine::Task<> LerpedProgressBar::UpdateTo(float normalizedProgress) {
    targetValue = normalizedProgress;
    // The task is complete at once, although the bar is still moving.
    return engine::CompletedTask();
}

void LerpedProgressBar::Update() {
    // From 1 towards 0 the first frames give 0.95, then 0.9025.
    SetCurrentProgressTo(CurrentProgress + (targetValue - CurrentProgress) * 0.05f);
}

}  // namespace game
