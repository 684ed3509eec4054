#pragma once
// Tween handles: small values naming a tween that lives in the tween manager. A handle never owns
// its tween; once the tween is killed (or the application is gone) every call on it does nothing
// and the queries answer false, so keeping a handle around is always safe.
//
//   DOMove(transform, target, 0.4f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(fn);
//
// Settings return the handle again so calls chain. Delay, loops and the update kind are read when
// the tween starts; ease and callbacks may change at any time.
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/task/Task.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

namespace detail {
class TweenCore;
}

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    // Kills the tween; with complete, it first jumps to its end (its completion callbacks run).
    void Kill(bool complete = false) const;
    // Jumps to the end and completes (a tween that loops forever: the end of its current pass).
    void Complete() const;
    void Pause() const;
    void Play() const;
    // Back to the start (delay included) and playing / paused.
    void Restart() const;
    void Rewind() const;

    // Alive: neither killed nor auto-killed after completing.
    bool IsActive() const;
    // Alive, not paused and not yet complete.
    bool IsPlaying() const;

    // Completes when the tween completes or is killed (a killed tween resumes its awaiter
    // normally).
    Task<> AwaitCompletion() const;
    Task<> ToAwaitable() const { return AwaitCompletion(); }

    const std::weak_ptr<detail::TweenCore>& core() const { return core_; }

protected:
    std::weak_ptr<detail::TweenCore> core_;
};

namespace detail {
void SetEase(TweenCore& t, Ease ease, float overshootOrAmplitude, float period);
void SetEase(TweenCore& t, AnimationCurve curve);
void SetDelay(TweenCore& t, float delay);
void SetLoops(TweenCore& t, int loops, LoopType type);
void SetUpdate(TweenCore& t, bool unscaled);
void SetAutoKill(TweenCore& t, bool autoKill);
void SetTarget(TweenCore& t, const Object& target);
enum class Callback { Start, Update, Complete, Kill };
void SetCallback(TweenCore& t, Callback which, std::function<void()> fn);
}  // namespace detail

// The chainable settings, returning the handle's own type (Tween or Sequence).
template <typename Self>
class TweenSettings : public TweenHandle {
public:
    TweenSettings() = default;
    explicit TweenSettings(std::weak_ptr<detail::TweenCore> core) : TweenHandle(std::move(core)) {}

    Self SetEase(Ease ease) const {
        return With([&](auto& t) {
            detail::SetEase(t, ease, EaseDefaults::overshootOrAmplitude, EaseDefaults::period);
        });
    }
    // Back eases: the overshoot; elastic eases: the amplitude.
    Self SetEase(Ease ease, float overshootOrAmplitude) const {
        return With(
            [&](auto& t) { detail::SetEase(t, ease, overshootOrAmplitude, EaseDefaults::period); });
    }
    Self SetEase(Ease ease, float amplitude, float period) const {
        return With([&](auto& t) { detail::SetEase(t, ease, amplitude, period); });
    }
    // An authored curve over the pass (the curve's first to last key stand for start to end).
    Self SetEase(AnimationCurve curve) const {
        return With([&](auto& t) { detail::SetEase(t, std::move(curve)); });
    }
    Self SetDelay(float seconds) const {
        return With([&](auto& t) { detail::SetDelay(t, seconds); });
    }
    // loops: passes to play, -1 forever.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const {
        return With([&](auto& t) { detail::SetLoops(t, loops, type); });
    }
    // true: runs on unscaled time (goes on at time scale 0).
    Self SetUpdate(bool unscaled) const {
        return With([&](auto& t) { detail::SetUpdate(t, unscaled); });
    }
    // Off: a completed tween stays alive (it can be restarted) until killed.
    Self SetAutoKill(bool autoKill = true) const {
        return With([&](auto& t) { detail::SetAutoKill(t, autoKill); });
    }
    // Binds the tween to an object: killed and completed with it by target, and killed silently
    // when the object is destroyed.
    Self SetTarget(const Object& target) const {
        return With([&](auto& t) { detail::SetTarget(t, target); });
    }

    Self OnStart(std::function<void()> fn) const {
        return Callback(detail::Callback::Start, std::move(fn));
    }
    Self OnUpdate(std::function<void()> fn) const {
        return Callback(detail::Callback::Update, std::move(fn));
    }
    Self OnComplete(std::function<void()> fn) const {
        return Callback(detail::Callback::Complete, std::move(fn));
    }
    Self OnKill(std::function<void()> fn) const {
        return Callback(detail::Callback::Kill, std::move(fn));
    }

private:
    template <typename Fn>
    Self With(Fn&& fn) const {
        if (auto t = core_.lock()) fn(*t);
        return static_cast<const Self&>(*this);
    }
    Self Callback(detail::Callback which, std::function<void()> fn) const {
        return With([&](auto& t) { detail::SetCallback(t, which, std::move(fn)); });
    }
};

class Tween final : public TweenSettings<Tween> {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenCore> core) : TweenSettings<Tween>(std::move(core)) {}
    // Any handle (a sequence too) as a plain tween handle.
    Tween(const TweenHandle& other) : TweenSettings<Tween>(other.core()) {}
};

}  // namespace engine
