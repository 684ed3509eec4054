/*
 * Moves a tween through its delay, start, passes and completion. Advance drives a top-level tween
 * by frame time and Goto places a nested one at an absolute time; both work out a target pass and
 * position, let RenderRange split the way there into single passes, and only then store the new
 * place. Setters and callbacks may kill, complete or rewind the tween in the middle of this, and
 * those calls raise epoch_. Each driver therefore remembers the epoch it began with and gives up
 * once Interrupted reports a change.
 */
#include "engine/tween/detail/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine::detail {

TweenCore::TweenCore() = default;
TweenCore::~TweenCore() = default;

void TweenCore::BindTarget(const Object& target) {
    targetKey_ = &target;
    targetLife_ = target.LifeHandle();
    hasTarget_ = true;
}

// The delay is not counted, and an endless tween counts as one pass: 0.5 seconds with 3 loops
// gives 1.5, with -1 loops 0.5.
float TweenCore::FullDuration() const {
    const int passes = loops < 0 ? 1 : std::max(loops, 1);
    return duration * static_cast<float>(passes);
}

float TweenCore::EaseAt(float t) const {
    if (curve) {
        const auto& keys = curve->keys();
        if (keys.empty()) return t;
        // The curve's own time range stands for the whole pass.
        const float first = keys.front().time;
        // With keys from time 2 to 6, t = 0.25 reads the curve at 2 + 0.25 * 4 = 3.
        return curve->Evaluate(first + t * (keys.back().time - first));
    }
    return Evaluate(ease, t, overshootOrAmplitude, period);
}

TweenCore& TweenCore::root() {
    TweenCore* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

// Answers true when the caller must stop because the callback changed the tween's course. An
// exception is logged and does not count as an interruption by itself.
bool TweenCore::Fire(std::function<void()>& fn, uint32_t epoch) {
    if (fn) {
        // Moved out while it runs, so a callback that replaces itself does not destroy the running
        // one.
        std::function<void()> running = std::move(fn);
        // A moved-from function has an unspecified state; clearing it lets the test after the call
        // tell whether the callback installed a successor.
        fn = nullptr;
        try {
            running();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        } catch (...) {
            Debug::LogError("A tween callback threw an unknown exception.");
        }
        if (!fn) fn = std::move(running);
    }
    return Interrupted(epoch);
}

void TweenCore::Settle(bool cancel) {
    SettleNested(cancel);
    if (!awaiter_) return;
    CompletionSource<> source = *awaiter_;
    // Cleared before the source is settled, so code resumed by it that awaits this tween again
    // gets a fresh source rather than the spent one.
    awaiter_.reset();
    if (cancel) source.TrySetCanceled();
    else source.TrySetResult();
}

// Setup comes before onStart, so the callback sees a prepared tween. The result of Fire is dropped
// here because the callers test Interrupted themselves.
void TweenCore::Start(uint32_t epoch) {
    started_ = true;
    Setup();
    Fire(onStart, epoch);
}

void TweenCore::Advance(float dt) {
    if (killed_ || nested() || !playing_ || complete_) return;
    if (!TargetAlive()) {
        Kill(false);
        return;
    }
    // Written as a negation so that NaN is turned away along with zero and negative steps. At time
    // scale 0 a scaled tween neither starts nor fires onUpdate.
    if (!(dt > 0.0f)) return;
    const uint32_t e = epoch_;
    if (delayElapsed_ < delay) {
        // With a delay of 0.3, 0.25 already elapsed and a step of 0.1, the sum is 0.35 and the
        // remaining 0.05 goes to the first pass.
        delayElapsed_ += dt;
        if (delayElapsed_ < delay) return;
        dt = delayElapsed_ - delay;  // the rest of this frame already plays the tween
        delayElapsed_ = delay;
    }
    if (!started_) {
        Start(e);
        if (Interrupted(e)) return;
    }
    int toLoop = loopIndex_;
    float toPos = position_;
    bool reachedEnd = false;
    if (duration <= 0.0f) {
        // Nothing to play over time: it lands on its end at once, however it loops.
        toLoop = loops < 0 ? loopIndex_ : std::max(loops, 1) - 1;
        toPos = 0.0f;
        reachedEnd = true;
    } else {
        toPos = position_ + dt;
        // One long frame may cross several passes. With duration 0.5, position 0.4 and a step of
        // 0.3, 0.7 becomes 0.2 in the next pass; in the last pass it is held at 0.5 and the tween
        // ends.
        while (toPos >= duration) {
            if (loops >= 0 && toLoop + 1 >= std::max(loops, 1)) {
                toPos = duration;
                reachedEnd = true;
                break;
            }
            toPos -= duration;
            ++toLoop;
        }
    }
    RenderRange(loopIndex_, position_, toLoop, toPos, passFresh_, false);
    // Must precede the assignments below: a setter that rewound the tween would otherwise have its
    // reset overwritten.
    if (Interrupted(e)) return;
    loopIndex_ = toLoop;
    position_ = toPos;
    passFresh_ = false;
    if (Fire(onUpdate, e)) return;
    if (reachedEnd) Finish(e);
}

// complete_ is set before any callback runs. If onComplete restarts the tween, the epoch has moved
// on and the steps after it are skipped, so the new run is not auto-killed. The same test follows
// Settle, since a resumed awaiter may restart it too.
void TweenCore::Finish(uint32_t epoch) {
    complete_ = true;
    if (Fire(onComplete, epoch)) return;
    Settle(false);
    if (Interrupted(epoch)) return;
    if (autoKill) Kill(false);
}

void TweenCore::Kill(bool complete) {
    if (killed_ || nested()) return;
    if (complete && !complete_) {
        Complete();
        // Completing may already have killed the tween through autoKill; going on would fire
        // onKill twice.
        if (killed_) return;
    }
    // Flagged before onKill runs, so a Kill from inside that callback returns at once.
    killed_ = true;
    playing_ = false;
    ++epoch_;
    Fire(onKill, epoch_);
    Settle(false);
}

// Unlike Kill, this runs no onKill, cancels the awaiter and also applies to nested tweens.
void TweenCore::Abandon() {
    if (killed_) return;
    killed_ = true;
    playing_ = false;
    ++epoch_;
    Settle(true);
}

void TweenCore::Complete() {
    if (killed_ || nested() || complete_) return;
    if (!TargetAlive()) {
        Kill(false);
        return;
    }
    // Raising the epoch first makes an Advance that is still on the stack stop when control
    // returns to it, so it cannot overwrite the end state.
    const uint32_t e = ++epoch_;
    delayElapsed_ = delay;
    if (!started_) {
        Start(e);
        if (Interrupted(e)) return;
    }
    // A tween that loops forever completes at the end of the pass it is in.
    const int toLoop = loops < 0 ? loopIndex_ : std::max(loops, 1) - 1;
    const float toPos = duration > 0.0f ? duration : 0.0f;
    RenderRange(loopIndex_, position_, toLoop, toPos, passFresh_, false);
    if (Interrupted(e)) return;
    loopIndex_ = toLoop;
    position_ = toPos;
    passFresh_ = false;
    if (Fire(onUpdate, e)) return;
    Finish(e);
}

void TweenCore::Restart() {
    if (killed_ || nested()) return;
    Rewind();
    // Rewind kills the tween if its target is gone, and a killed tween must not be marked as
    // playing.
    if (!killed_) playing_ = true;
}

void TweenCore::Rewind() {
    if (killed_ || nested()) return;
    if (!TargetAlive()) {
        Kill(false);
        return;
    }
    ++epoch_;
    // A tween that never started has captured no start value to put back.
    if (started_) RenderStart();
    loopIndex_ = 0;
    position_ = 0.0f;
    passFresh_ = true;
    complete_ = false;
    delayElapsed_ = 0.0f;
    playing_ = false;
}

void TweenCore::Play() {
    if (killed_ || nested() || complete_) return;
    playing_ = true;
}

Task<> TweenCore::AwaitCompletion() {
    if (killed_ || complete_) return CompletedTask();
    if (!awaiter_) awaiter_.emplace();
    return awaiter_->task();
}

// Time runs over all passes, without the delay. Silent holds back the start, update and complete
// callbacks, but awaiters are still settled at the end.
void TweenCore::Goto(float time, bool silent) {
    const float full = FullDuration();
    time = std::clamp(time, 0.0f, full);
    const uint32_t e = rootEpoch();
    if (!started_) {
        started_ = true;
        Setup();
        if (!silent && Fire(onStart, e)) return;
    }
    const int passes = loops < 0 ? 1 : std::max(loops, 1);
    int toLoop = passes - 1;
    float toPos = 0.0f;
    if (duration > 0.0f) {
        // With duration 2 and 3 loops, time 5 is pass 2 at position 1. Time 6 would give pass 3,
        // so it is held at the end of pass 2.
        toLoop = static_cast<int>(std::floor(time / duration));
        if (toLoop >= passes) {
            toLoop = passes - 1;
            toPos = duration;
        } else {
            toPos = time - static_cast<float>(toLoop) * duration;
        }
    }
    RenderRange(loopIndex_, position_, toLoop, toPos, passFresh_, silent);
    if (Interrupted(e)) return;
    loopIndex_ = toLoop;
    position_ = toPos;
    passFresh_ = false;
    nestedTime_ = time;
    if (!silent && Fire(onUpdate, e)) return;
    const bool atEnd = time >= full;
    if (atEnd && !complete_) {
        complete_ = true;
        if (!silent && Fire(onComplete, e)) return;
        Settle(false);
    } else if (!atEnd) {
        // Moving back from the end reopens the tween, so reaching the end again fires onComplete
        // again.
        complete_ = false;
    }
}

void TweenCore::ResetNested() {
    if (started_) RenderStart();
    loopIndex_ = 0;
    position_ = 0.0f;
    passFresh_ = true;
    complete_ = false;
    // Goto stores only clamped times from 0 up, so -1 cannot be mistaken for a visited time.
    nestedTime_ = -1.0f;
}

void TweenCore::RenderRange(int fromLoop, float fromPos, int toLoop, float toPos, bool fresh,
                            bool silent) {
    const uint32_t e = rootEpoch();
    if (toLoop == fromLoop) {
        Render(fromPos, toPos, toLoop, fresh, silent);
        return;
    }
    if (toLoop > fromLoop) {
        // Going from 0.4 in pass 0 to 0.1 in pass 2 with duration 0.5 renders 0.4 to 0.5, then 0
        // to 0.5, then 0 to 0.1, so no pass boundary is skipped.
        Render(fromPos, duration, fromLoop, fresh, silent);
        for (int loop = fromLoop + 1; loop <= toLoop; ++loop) {
            if (Interrupted(e)) return;
            Render(0.0f, loop == toLoop ? toPos : duration, loop, true, silent);
        }
        return;
    }
    // The mirror image for going backwards: each pass is left through its start and the one before
    // it is entered at its end.
    Render(fromPos, 0.0f, fromLoop, false, silent);
    for (int loop = fromLoop - 1; loop >= toLoop; --loop) {
        if (Interrupted(e)) return;
        Render(duration, loop == toLoop ? toPos : 0.0f, loop, false, silent);
    }
}

}  // namespace engine::detail
