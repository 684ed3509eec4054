#pragma once
// A sequence: tweens and callbacks placed on one timeline and played as one tween.
// Children are kept in start order; moving forward plays them in that order, moving backward
// (a yoyo pass) in reverse, so the latest tween on a shared property has the last word.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/detail/TweenCore.h"

namespace engine::detail {

class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    // Places a tween at `at` (plus its own delay, which becomes part of the timeline).
    void InsertTween(float at, std::shared_ptr<TweenCore> tween);
    void InsertCallback(float at, std::function<void()> callback);
    void AppendInterval(float interval);
    // Where the last tween went in: a joined tween starts there too.
    float lastInsertTime() const { return lastInsert_; }

protected:
    void Render(float from, float to, int loop, bool fresh, bool silent) override;
    void RenderStart() override;
    void SettleNested(bool cancel) override;

private:
    struct Entry {
        float start = 0.0f;
        std::shared_ptr<TweenCore> tween;  // null for a callback
        std::function<void()> callback;
    };
    void Place(Entry entry);
    void Drive(float from, float to, bool inclusiveStart, bool silent);
    void RewindChildren();

    std::vector<Entry> entries_;
    float lastInsert_ = 0.0f;
};

}  // namespace engine::detail
