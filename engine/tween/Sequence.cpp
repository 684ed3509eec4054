/*
 * Builds a sequence through a weak handle. Each building call locks the core, checks that it may
 * still change, and forwards to SequenceCore. The handle is returned either way, so calls can be
 * chained and a refused call leaves the timeline as it was.
 */
#include "engine/tween/Sequence.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/tween/detail/SequenceCore.h"

namespace engine {
namespace {

// The raw pointer it answers is valid only while the caller keeps hold, which owns the core for
// the length of the call. A dead handle gives null without a warning.
detail::SequenceCore* Buildable(const std::weak_ptr<detail::TweenCore>& handle,
                                std::shared_ptr<detail::TweenCore>& hold) {
    hold = handle.lock();
    if (!hold) return nullptr;
    if (hold->killed() || hold->nested() || !hold->untouched()) {
        Debug::LogWarning(
            "A sequence cannot change once it has started or joined another sequence.");
        return nullptr;
    }
    return dynamic_cast<detail::SequenceCore*>(hold.get());
}

std::shared_ptr<detail::TweenCore> Nestable(const TweenHandle& tween,
                                            const detail::TweenCore& sequence) {
    auto t = tween.core().lock();
    if (!t) return nullptr;
    // A sequence inside itself would own itself through its entry.
    if (t.get() == &sequence || t->killed() || t->nested() || !t->untouched()) {
        Debug::LogWarning(
            "Only a live tween that has not started and is in no sequence can go into a sequence.");
        return nullptr;
    }
    return t;
}

}  // namespace

Sequence Sequence::Insert(float at, const TweenHandle& tween) const {
    std::shared_ptr<detail::TweenCore> hold;
    // The sequence is checked first, so a refused sequence gives one warning and the child is not
    // looked at.
    if (auto* s = Buildable(core_, hold))
        if (auto t = Nestable(tween, *s)) s->InsertTween(at, std::move(t));
    return *this;
}

Sequence Sequence::Append(const TweenHandle& tween) const {
    std::shared_ptr<detail::TweenCore> hold;
    // Reads the duration before the insert extends it, so the child begins at the old end plus its
    // own delay.
    if (auto* s = Buildable(core_, hold))
        if (auto t = Nestable(tween, *s)) s->InsertTween(s->duration, std::move(t));
    return *this;
}

Sequence Sequence::Join(const TweenHandle& tween) const {
    std::shared_ptr<detail::TweenCore> hold;
    // Uses the last insert time, not the duration, so the child runs beside the previous one.
    if (auto* s = Buildable(core_, hold))
        if (auto t = Nestable(tween, *s)) s->InsertTween(s->lastInsertTime(), std::move(t));
    return *this;
}

Sequence Sequence::AppendInterval(float interval) const {
    std::shared_ptr<detail::TweenCore> hold;
    if (auto* s = Buildable(core_, hold)) s->AppendInterval(interval);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    std::shared_ptr<detail::TweenCore> hold;
    if (auto* s = Buildable(core_, hold)) s->InsertCallback(s->duration, std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float at, std::function<void()> callback) const {
    std::shared_ptr<detail::TweenCore> hold;
    if (auto* s = Buildable(core_, hold)) s->InsertCallback(at, std::move(callback));
    return *this;
}

float Sequence::Duration() const {
    // A handle whose core is gone answers 0.
    auto t = core_.lock();
    return t ? t->duration : 0.0f;
}

}  // namespace engine
