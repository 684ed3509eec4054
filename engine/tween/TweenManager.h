#pragma once
// Runs every live tween once a frame, at the application's late-update stage: after the
// components' Update and LateUpdate (so what game code starts or moves this frame is seen) and
// before rendering (so the frame shows the tweened values). Each tween advances by the scaled or
// the unscaled frame delta, as it was set up.
//
// A tween created while the tweens are being run (from a tween callback or an awaiter) joins the
// list afterwards and first advances in the next frame. A tween created anywhere else advances in
// the next run, this frame's if it has not happened yet. Killed tweens leave the list at the end
// of a run; until then they are only flagged, so killing from callbacks is safe.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/tween/detail/TweenCore.h"

namespace engine {

class TweenManager : public ApplicationExtension {
public:
    explicit TweenManager(Application& app);
    ~TweenManager() override;

    static TweenManager& Current();

    void Add(std::shared_ptr<detail::TweenCore> tween);
    void Tick();
    void OnShutdown() override;

    // Kills (or completes) the top-level tweens bound to `target`; answers how many.
    int Kill(const void* target, bool complete);
    int Complete(const void* target);
    // Live top-level tweens (what the next run will advance, before any kills it brings).
    size_t activeCount() const;

private:
    void Compact();

    Application& app_;
    EventHandle hook_;
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
    std::vector<std::shared_ptr<detail::TweenCore>> added_;
    bool ticking_ = false;
    bool shutDown_ = false;
};

}  // namespace engine
