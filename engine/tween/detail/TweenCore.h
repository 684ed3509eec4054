#pragma once
// The state behind a tween handle: settings, callbacks and the timing shared by plain tweens and
// sequences. Only the tween module uses this header; game code holds Tween and Sequence handles.
//
// Time model: a tween waits its delay once, then plays `loops` passes of `duration` seconds each.
// The state is (loopIndex, position in the pass). A yoyo pass with an odd index plays backwards.
// Tweens nested in a sequence are driven by the sequence through Goto and cannot be controlled
// on their own.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Object.h"
#include "engine/task/CompletionSource.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine::detail {

class TweenCore {
public:
    TweenCore();
    virtual ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings.
    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshootOrAmplitude = EaseDefaults::overshootOrAmplitude;
    float period = EaseDefaults::period;
    std::shared_ptr<const AnimationCurve> curve;  // replaces the ease when set
    bool unscaled = false;
    bool autoKill = true;

    // The object the tween works on; the tween dies with it and never touches it afterwards.
    void BindTarget(const Object& target);
    bool TargetAlive() const { return !hasTarget_ || !targetLife_.expired(); }
    bool HasTarget(const void* key) const {
        return hasTarget_ && targetKey_ == key && !targetLife_.expired();
    }

    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    // State.
    bool killed() const { return killed_; }
    bool playing() const { return playing_; }
    bool complete() const { return complete_; }
    bool started() const { return started_; }
    bool untouched() const { return !started_ && delayElapsed_ <= 0.0f; }
    TweenCore* parent() const { return parent_; }
    bool nested() const { return parent_ != nullptr; }
    // Total length of the passes; a nested tween that loops forever plays one pass.
    float FullDuration() const;
    float EaseAt(float normalisedTime) const;

    // Root controls (no-ops on nested tweens).
    void Advance(float dt);
    void Kill(bool complete);
    void Complete();
    void Restart();
    void Rewind();
    void Play();
    void Pause() { playing_ = false; }
    Task<> AwaitCompletion();
    // The application is going away: awaiters are cancelled, no callback runs.
    void Abandon();

    // Used by the owning sequence.
    void AttachTo(TweenCore& sequence) { parent_ = &sequence; }
    // Moves a nested tween to `time` (delay excluded, loops included), playing through what lies
    // between.
    void Goto(float time, bool silent);
    // Puts a nested tween back to its start without callbacks; it counts as not yet reached.
    void ResetNested();
    // Completes (or, when the application goes away, cancels) whoever awaits this tween.
    void Settle(bool cancel);
    bool reached() const { return nestedTime_ >= 0.0f; }
    float nestedTime() const { return nestedTime_; }

protected:
    // Captures start values, when the tween first starts.
    virtual void Setup() {}
    // Shows the pass `loop` moving from `from` to `to` (positions within the pass).
    // `fresh`: the pass begins here (nothing of it has been shown yet).
    virtual void Render(float from, float to, int loop, bool fresh, bool silent) = 0;
    // Shows the way from one (loop, position) to another; sequences play every pass in between.
    virtual void RenderRange(int fromLoop, float fromPos, int toLoop, float toPos, bool fresh,
                             bool silent);
    // Shows the start values again (rewinds).
    virtual void RenderStart() = 0;
    // Settles the awaiters of nested tweens (a sequence's children) when the sequence dies.
    virtual void SettleNested(bool /*cancel*/) {}

    TweenCore& root();
    uint32_t rootEpoch() { return root().epoch_; }
    // True when a callback killed, completed, restarted or rewound the root tween since `epoch`.
    bool Interrupted(uint32_t epoch) {
        TweenCore& r = root();
        return r.epoch_ != epoch || r.killed_;
    }
    // Runs a callback (an exception is logged and swallowed); answers Interrupted(epoch)
    // afterwards.
    bool Fire(std::function<void()>& fn, uint32_t epoch);

private:
    void Start(uint32_t epoch);
    void Finish(uint32_t epoch);

    const void* targetKey_ = nullptr;
    std::weak_ptr<const void> targetLife_;
    bool hasTarget_ = false;

    TweenCore* parent_ = nullptr;
    bool killed_ = false;
    bool playing_ = true;
    bool started_ = false;
    bool complete_ = false;
    bool passFresh_ = true;
    float delayElapsed_ = 0.0f;
    int loopIndex_ = 0;
    float position_ = 0.0f;
    float nestedTime_ = -1.0f;
    uint32_t epoch_ = 0;
    std::optional<CompletionSource<>> awaiter_;
};

}  // namespace engine::detail
