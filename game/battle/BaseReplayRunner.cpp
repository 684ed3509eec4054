/*
 * Steps through a recording one frame per Update and leaves applying each pose to the subclass.
 * Run starts from the first frame; an empty recording completes on the next Update.
 */
#include "game/battle/BaseReplayRunner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game::idle {

void BaseReplayRunner::Run(std::shared_ptr<ReplayConfig> replayConfig,
                           std::function<void()> onComplete) {
    _replayConfig = std::move(replayConfig);
    _onComplete = std::move(onComplete);
    _currentFrameIndex = 0;
}

// A 0.016 s frame gives 0.16; from 0.1 s upwards the result is 1.
float BaseReplayRunner::Blend() { return std::clamp(engine::Time::deltaTime * 10.0f, 0.0f, 1.0f); }

void BaseReplayRunner::Update() {
    if (!_replayConfig) return;
    const auto& frames = _replayConfig->TransformFrames;
    if (_currentFrameIndex >= static_cast<int>(frames.size())) {
        // Moved to a local so it can run last, after the recording is released.
        std::function<void()> onComplete = std::move(_onComplete);
        _onComplete = nullptr;
        _replayConfig.reset();
        engine::Destroy(this);
        if (onComplete) onComplete();
        return;
    }
    ApplyReplayFrame(frames[static_cast<size_t>(_currentFrameIndex)]);
    ++_currentFrameIndex;
}

}  // namespace game::idle
