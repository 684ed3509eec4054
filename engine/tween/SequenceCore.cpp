/*
 * Keeps child tweens and callbacks sorted by start time and moves them with the sequence's
 * playhead. Render turns a step within a loop into two timeline times, applying yoyo and ease, and
 * Drive walks the entries between them in the direction of travel. Children are placed by absolute
 * time, while callbacks fire when the step crosses them.
 */
#include "engine/tween/detail/SequenceCore.h"

#include <algorithm>

namespace engine::detail {

SequenceCore::SequenceCore() { ease = Ease::Linear; }

void SequenceCore::Place(Entry entry) {
    // Entries with the same start stay in the order they were added, so a forward walk handles
    // them in that order.
    auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.start,
                               [](float t, const Entry& e) { return t < e.start; });
    entries_.insert(at, std::move(entry));
}

void SequenceCore::InsertTween(float at, std::shared_ptr<TweenCore> tween) {
    tween->AttachTo(*this);
    // The delay moves into the start time and is then cleared: at 1 with a delay of 0.5 gives a
    // start of 1.5.
    const float start = std::max(0.0f, at + tween->delay);
    tween->delay = 0.0f;
    duration = std::max(duration, start + tween->FullDuration());
    lastInsert_ = at;
    Place(Entry{start, std::move(tween), {}});
}

void SequenceCore::InsertCallback(float at, std::function<void()> callback) {
    at = std::max(0.0f, at);
    duration = std::max(duration, at);
    Place(Entry{at, nullptr, std::move(callback)});
}

void SequenceCore::AppendInterval(float interval) { duration += std::max(0.0f, interval); }

void SequenceCore::Render(float from, float to, int loop, bool fresh, bool silent) {
    const bool backward = loopType == LoopType::Yoyo && (loop & 1) != 0;
    // Each new pass of a restarting loop begins with every child back at its start.
    if (fresh && !backward && loop > 0 && loopType != LoopType::Yoyo) RewindChildren();
    // A backward pass mirrors time: with duration 2, a step from 0.5 to 0.8 becomes 1.5 to 1.2.
    float a = backward ? duration - from : from;
    float b = backward ? duration - to : to;
    if (duration > 0.0f && (curve || ease != Ease::Linear)) {
        // An ease can run back or overshoot, so b may be below a even in a forward pass; Drive
        // takes its direction from the two times.
        a = duration * EaseAt(a / duration);
        b = duration * EaseAt(b / duration);
    }
    // A callback right at the start belongs to a forward pass that begins there, unless the yoyo's
    // backward pass just ended on it.
    const bool inclusive = fresh && !backward && (loop == 0 || loopType != LoopType::Yoyo);
    Drive(a, b, inclusive, silent);
}

void SequenceCore::Drive(float a, float b, bool inclusive, bool silent) {
    const uint32_t e = rootEpoch();
    if (b >= a) {
        for (Entry& entry : entries_) {
            if (entry.tween) {
                TweenCore& t = *entry.tween;
                // A child not yet reached stays untouched until its start; one already reached is
                // put back to 0.
                if (b < entry.start && !t.reached()) continue;
                const float time = std::clamp(b - entry.start, 0.0f, t.FullDuration());
                if (t.reached() && time == t.nestedTime()) continue;
                t.Goto(time, silent);
            } else {
                const float c = entry.start;
                // Covers times after a up to and including b, so a callback on the border of two
                // steps fires in the first one only.
                if (silent || c > b || c < a || (c == a && !inclusive)) continue;
                Fire(entry.callback, e);
            }
            if (Interrupted(e)) return;
        }
        return;
    }
    // Reverse order undoes later entries first, so when two children drive the same value, the
    // earlier one writes last.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        Entry& entry = *it;
        if (entry.tween) {
            TweenCore& t = *entry.tween;
            if (!t.reached()) continue;
            const float time = std::clamp(b - entry.start, 0.0f, t.FullDuration());
            if (time == t.nestedTime()) continue;
            t.Goto(time, silent);
        } else {
            const float c = entry.start;
            // Here b is included and a is not, so a callback at the turning point does not fire
            // again on the way back.
            if (silent || c < b || c >= a) continue;
            Fire(entry.callback, e);
        }
        if (Interrupted(e)) return;
    }
}

void SequenceCore::RewindChildren() {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (it->tween && it->tween->reached()) it->tween->ResetNested();
}

void SequenceCore::RenderStart() { RewindChildren(); }

void SequenceCore::SettleNested(bool cancel) {
    for (Entry& entry : entries_)
        if (entry.tween) entry.tween->Settle(cancel);
}

}  // namespace engine::detail
