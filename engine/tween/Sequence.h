#pragma once
// A sequence handle: tweens, intervals and callbacks on one timeline, played as one tween.
//
//   Sequence s = Tweens::Sequence();
//   s.Append(DOScale(t, 1.2f, 0.1f)).Join(DOFade(group, 1,
//   0.1f)).AppendInterval(0.5f).AppendCallback(fn);
//
// A sequence is built before it starts: once it has played (or joined another sequence) building
// calls are ignored with a warning. A tween goes into at most one sequence, before it has started;
// from then on the sequence drives it and the tween's own controls do nothing. Its delay becomes
// part of the timeline; a nested tween that loops forever plays one pass. Incremental loops of a
// whole sequence restart it.
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public TweenSettings<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<detail::TweenCore> core)
        : TweenSettings<Sequence>(std::move(core)) {}

    // At the current end of the timeline.
    Sequence Append(const TweenHandle& tween) const;
    // At the same time as the last tween appended, joined or inserted.
    Sequence Join(const TweenHandle& tween) const;
    // At a given time.
    Sequence Insert(float atPosition, const TweenHandle& tween) const;
    // Empty time at the end.
    Sequence AppendInterval(float interval) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float atPosition, std::function<void()> callback) const;

    // The timeline's length (one pass).
    float Duration() const;
};

}  // namespace engine
