/*
 * Plays a configured list of UI animations as one tween sequence and signals its start and
 * completion. Play sets the start values, builds the sequence and starts a separate cancellable
 * timer that raises OnComplete. Enabling may start it, and disabling stops both the sequence and
 * the timer. Play can be called again at any time, since it first drops what the previous run left
 * behind.
 */
#include "game/ui/UIAnimation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/task/Scheduler.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace game {

void AnimatedProperties::Read(const engine::AssetReader& r) {
    // The strings are the keys looked up in the asset, so renaming a member must not change its
    // string.
    r.Field("AnimationType", AnimationType);
    r.Field("EaseType", EaseType);
    r.Field("LoopCount", LoopCount);
    r.Field("LoopDelay", LoopDelay);
    r.Field("LoopType", LoopType);
    r.Field("positionStart", positionStart);
    r.Field("scaleStart", scaleStart);
    r.Field("startRotation", startRotation);
    r.Field("fadeStart", fadeStart);
    r.Field("punchScaleStart", punchScaleStart);
    r.Field("punchPositionStart", punchPositionStart);
    r.Field("punchRotationStart", punchRotationStart);
    r.Field("scaleEnd", scaleEnd);
    r.Field("positionEnd", positionEnd);
    r.Field("fadeEnd", fadeEnd);
    r.Field("endRotation", endRotation);
    r.Field("punchScaleEnd", punchScaleEnd);
    r.Field("punchPositionEnd", punchPositionEnd);
    r.Field("punchRotationEnd", punchRotationEnd);
    r.Field("useShortestRotation", useShortestRotation);
    r.Field("punchScaleElasticity", punchScaleElasticity);
    r.Field("punchScaleVibration", punchScaleVibration);
    r.Field("punchRotationElasticity", punchRotationElasticity);
    r.Field("punchRotationVibration", punchRotationVibration);
    r.Field("punchPositionElasticity", punchPositionElasticity);
    r.Field("punchPositionVibration", punchPositionVibration);
}

void UIAnimation::OnEnable() {
    if (PlayOnEnable) Play();
}

void UIAnimation::OnDisable() { ForceDisable(); }

void UIAnimation::OnDestroy() { StopCompletion(); }

void UIAnimation::ForceDisable() {
    if (sequence.IsActive()) sequence.Kill();
    // Cancelling the timer as well keeps OnComplete from firing for a run that was cut short.
    StopCompletion();
}

void UIAnimation::StopCompletion() {
    // Cancelled before it is released, as the waiting task holds a token from this source.
    if (WaitAndTrigger) WaitAndTrigger->Cancel();
    WaitAndTrigger.reset();
}

engine::Task<> UIAnimation::CompleteLater(engine::CancellationToken token, float seconds) {
    // Seconds become whole milliseconds, with negatives raised to zero: 0.55 gives 550.
    const int ms = static_cast<int>(std::lround(std::max(0.0f, seconds) * 1000.0f));
    auto wait = engine::Delay(ms, engine::DelayType::DeltaTime, token);
    co_await wait;
    // Cleared before the event: a listener that calls Play creates a new source, which a later
    // reset would destroy.
    WaitAndTrigger.reset();
    OnComplete.Invoke();
}

void UIAnimation::Play() {
    // An inactive object plays nothing and raises neither event.
    if (!gameObject().activeInHierarchy()) return;
    sequence.Kill();
    // Listeners run before any start value is applied.
    OnStart.Invoke();
    // Stays null on a plain transform, and position steps then use the local position instead of
    // the anchored one.
    if (!rect) rect = dynamic_cast<engine::RectTransform*>(&transform());

    // A replay would otherwise leave the old timer running and raise OnComplete twice.
    StopCompletion();
    WaitAndTrigger = std::make_unique<engine::CancellationTokenSource>();
    // The timer is independent of the sequence: it covers one Delay and one Duration, whatever the
    // number of steps, loops or pauses. With Delay 0.5 and Duration 0.3 it waits 800 ms, even for
    // an empty list.
    engine::Forget(CompleteLater(WaitAndTrigger->Token(), Delay + Duration));

    sequence = engine::Tweens::Sequence();
    sequence.SetUpdate(IgnoreTimeScale);
    engine::Transform& t = transform();
    // The tweens are appended and so play one after another, but the start values are all written
    // during this loop. If two steps animate the same property, the later one's start value is
    // what shows first.
    for (const AnimatedProperties& a : Animations) {
        engine::Tween step;
        switch (a.AnimationType) {
            case AnimationType::Scale:
                t.SetLocalScale(a.scaleStart);
                step = engine::DOScale(t, a.scaleEnd, Duration);
                break;
            case AnimationType::Position:
                if (rect) {
                    rect->SetAnchoredPosition(glm::vec2(a.positionStart));
                    step = engine::DOAnchorPos(*rect, glm::vec2(a.positionEnd), Duration);
                } else {
                    t.SetLocalPosition(a.positionStart);
                    step = engine::DOLocalMove(t, a.positionEnd, Duration);
                }
                break;
            case AnimationType::Fade: {
                auto* image = GetComponent<engine::Image>();
                auto* group = GetComponent<engine::CanvasGroup>();
                // Image and group are handled separately, as an object may carry either, both or
                // neither.
                if (image) {
                    image->SetAlpha(a.fadeStart);
                    step = engine::DOFade(*image, a.fadeEnd, Duration);
                }
                if (group) {
                    // With both, the group's fade is the step and the image fades on its own.
                    if (image) step.SetEase(a.EaseType).SetUpdate(IgnoreTimeScale);
                    group->SetAlpha(a.fadeStart);
                    step = engine::DOFade(*group, a.fadeEnd, Duration);
                }
                break;
            }
            case AnimationType::Rotate:
                t.SetEulerAngles(a.startRotation);
                // From 350 to 10 degrees the shortest way is a turn of 20, against 340 the other
                // way round; the flag chooses the mode.
                step = engine::DORotate(t, a.endRotation, Duration,
                                        a.useShortestRotation ? engine::RotateMode::Fast
                                                              : engine::RotateMode::FastBeyond360);
                break;
            case AnimationType::PunchScale:
                t.SetLocalScale(a.punchScaleStart);
                // The "end" value of a punch is the strength of the swing, not a scale to finish
                // at; the same goes for the two punches below.
                step = engine::DOPunchScale(t, a.punchScaleEnd, Duration, a.punchScaleVibration,
                                            a.punchScaleElasticity);
                break;
            case AnimationType::PunchRotation:
                t.SetEulerAngles(a.punchRotationStart);
                step = engine::DOPunchRotation(t, a.punchRotationEnd, Duration,
                                               a.punchRotationVibration, a.punchRotationElasticity);
                break;
            case AnimationType::PunchPosition:
                t.SetLocalPosition(a.punchPositionStart);
                step = engine::DOPunchPosition(t, a.punchPositionEnd, Duration,
                                               a.punchPositionVibration, a.punchPositionElasticity);
                break;
        }
        // A fade that finds neither image nor group leaves the step empty, and nothing is appended
        // for it.
        if (step.IsActive()) sequence.Append(step.SetEase(a.EaseType));
        // Added after every entry, including the last and one whose step was empty, so it also
        // separates loops.
        sequence.AppendInterval(a.LoopDelay);
        // Loop settings belong to the whole sequence, so the last step's win.
        sequence.SetLoops(a.LoopCount == 0 ? 1 : a.LoopCount, a.LoopType);
    }
    // Delays the whole sequence, not each step; the start values already show while it waits.
    sequence.SetDelay(Delay);
}

}  // namespace game
