#pragma once
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "game/battle/ReplayConfig.h"
#include "game/battle/TransformFrame.h"

namespace game::idle {

// Plays a recorded movement back, one stored frame per displayed frame, then reports completion
// and removes itself.
class BaseReplayRunner : public engine::Component {
public:
    void Run(std::shared_ptr<ReplayConfig> replayConfig, std::function<void()> onComplete);

    int CurrentFrameIndex() const { return _currentFrameIndex; }

protected:
    void Update() override;
    // Eases the pose towards the frame by ten times the frame's time (at most all the way).
    virtual void ApplyReplayFrame(const TransformFrame& frame) = 0;
    static float Blend();

private:
    int _currentFrameIndex = 0;
    std::shared_ptr<ReplayConfig> _replayConfig;
    std::function<void()> _onComplete;
};

}  // namespace game::idle
