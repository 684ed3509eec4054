/*
 * Passes handle calls on to the tween core behind a weak pointer and writes the chained settings
 * into that core. Each handle method locks the pointer for the length of the call, so the core
 * outlives any callback it runs, and an expired pointer turns the call into a no-op. The setters
 * in detail receive a core that TweenSettings::With has already locked.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/detail/TweenCore.h"

namespace engine {

void TweenHandle::Kill(bool complete) const {
    if (auto t = core_.lock()) t->Kill(complete);
}
void TweenHandle::Complete() const {
    if (auto t = core_.lock()) t->Complete();
}
void TweenHandle::Pause() const {
    // The nested test is made here, while Play, Restart and Rewind make theirs inside the core.
    if (auto t = core_.lock(); t && !t->nested()) t->Pause();
}
void TweenHandle::Play() const {
    if (auto t = core_.lock()) t->Play();
}
void TweenHandle::Restart() const {
    if (auto t = core_.lock()) t->Restart();
}
void TweenHandle::Rewind() const {
    if (auto t = core_.lock()) t->Rewind();
}

bool TweenHandle::IsActive() const {
    auto t = core_.lock();
    return t && !t->killed();
}

bool TweenHandle::IsPlaying() const {
    auto t = core_.lock();
    return t && !t->killed() && t->playing() && !t->complete();
}

Task<> TweenHandle::AwaitCompletion() const {
    if (auto t = core_.lock()) return t->AwaitCompletion();
    // An expired tween gives a finished task, so a coroutine awaiting it carries on instead of
    // hanging.
    return CompletedTask();
}

namespace detail {

void SetEase(TweenCore& t, Ease ease, float overshootOrAmplitude, float period) {
    t.ease = ease;
    t.overshootOrAmplitude = overshootOrAmplitude;
    t.period = period;
    // EaseAt prefers a curve whenever one is set, so a leftover curve would hide the new ease.
    t.curve.reset();
}

void SetEase(TweenCore& t, AnimationCurve curve) {
    t.curve = std::make_shared<const AnimationCurve>(std::move(curve));
}

// Timing is fixed once a tween has started or joined a sequence (the sequence laid it out already).
void SetDelay(TweenCore& t, float delay) {
    if (t.untouched() && !t.nested()) t.delay = std::max(0.0f, delay);
}

void SetLoops(TweenCore& t, int loops, LoopType type) {
    if (t.nested()) return;
    // Any negative count becomes -1 and zero becomes one pass: -3 gives -1, 0 gives 1, 3 stays 3.
    t.loops = loops < 0 ? -1 : std::max(loops, 1);
    t.loopType = type;
}

void SetUpdate(TweenCore& t, bool unscaled) { t.unscaled = unscaled; }
void SetAutoKill(TweenCore& t, bool autoKill) { t.autoKill = autoKill; }
void SetTarget(TweenCore& t, const Object& target) { t.BindTarget(target); }

void SetCallback(TweenCore& t, Callback which, std::function<void()> fn) {
    switch (which) {
        case Callback::Start:
            t.onStart = std::move(fn);
            break;
        case Callback::Update:
            t.onUpdate = std::move(fn);
            break;
        case Callback::Complete:
            t.onComplete = std::move(fn);
            break;
        case Callback::Kill:
            t.onKill = std::move(fn);
            break;
    }
}

}  // namespace detail
}  // namespace engine
