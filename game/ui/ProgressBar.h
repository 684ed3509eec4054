#pragma once
// A bar holding one value from 0 to 1 that it pushes to its view updaters (fills, widths, sliders,
// texts). The three kinds differ only in how they reach a new value: at once, by a tween, or by
// closing a part of the distance every frame.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace game {

class ProgressBarViewUpdater;

class ProgressBar : public engine::Component {
public:
    std::vector<engine::Ref<ProgressBarViewUpdater>> progressBarViewUpdaters;
    float currentEditorValue = 0.0f;
    float CurrentProgress = 0.0f;
    engine::Event<> StartedUpdating;

    // Applies the value at once.
    virtual void Init(float initialNormalizedProgress);
    virtual engine::Task<> UpdateTo(float normalizedProgress) = 0;

    // The entry the game uses after damage, healing or a stage change; nobody awaits it.
    engine::Task<> UpdateProgressTo(float normalizedProgress);
    // Stores the value and hands each updater its view of it, in list order.
    void SetCurrentProgressTo(float normalizedProgress);
    // Replaces the list with every updater among the active children.
    void GetAllUpdaters();
};

class InstantProgressBar : public ProgressBar {
public:
    engine::Task<> UpdateTo(float normalizedProgress) override;
};

class AnimatedProgressBar : public ProgressBar {
public:
    float progressDuration = 0.3f;
    engine::Ease progressEase = engine::Ease::OutQuad;
    engine::Tween currentUpdateTween;

    // Kills the running update and tweens from wherever it had got to; the task ends with the
    // tween (also when it is killed).
    engine::Task<> UpdateTo(float normalizedProgress) override;

protected:
    void OnDestroy() override;
};

class LerpedProgressBar : public ProgressBar {
public:
    float targetValue = 0.0f;

    void Init(float initialNormalizedProgress) override;
    engine::Task<> UpdateTo(float normalizedProgress) override;

protected:
    // Five percent of the remaining distance per frame, whatever the frame time.
    void Update() override;
};

}  // namespace game
