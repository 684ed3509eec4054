#pragma once
// A plain tween: one value driven from its start to its end by the eased progress.
// The plugin knows the value: `void Setup()` captures the start from the target, and
// `void Apply(float progress, int increments)` writes the value for an eased progress (0 start,
// 1 end, beyond for overshooting eases); increments counts the finished passes of an incremental
// loop.
#include <utility>

#include "engine/tween/detail/TweenCore.h"

namespace engine::detail {

template <typename Plugin>
class TweenerCore final : public TweenCore {
public:
    explicit TweenerCore(Plugin p) : plugin(std::move(p)) {}
    Plugin plugin;

protected:
    void Setup() override {
        if (TargetAlive()) plugin.Setup();
    }
    void Render(float /*from*/, float to, int loop, bool /*fresh*/, bool /*silent*/) override {
        if (!TargetAlive()) return;
        const bool backward = loopType == LoopType::Yoyo && (loop & 1) != 0;
        float t = duration > 0.0f ? to / duration : 1.0f;
        if (backward) t = 1.0f - t;
        plugin.Apply(EaseAt(t), loopType == LoopType::Incremental ? loop : 0);
    }
    // A plain tween shows only where it ends up; the passes in between leave nothing behind.
    void RenderRange(int /*fromLoop*/, float fromPos, int toLoop, float toPos, bool fresh,
                     bool silent) override {
        Render(fromPos, toPos, toLoop, fresh, silent);
    }
    void RenderStart() override {
        if (TargetAlive()) plugin.Apply(EaseAt(0.0f), 0);
    }
};

}  // namespace engine::detail
