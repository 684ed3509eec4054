#include "game/core/LoadingGameProgress.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace game {

void LoadingGameProgress::Start() {
    if (auto* image = _progressImage.get()) image->SetFillAmount(0.0f);
    _completed = false;
    _timer = 0.0f;
}

void LoadingGameProgress::Update() {
    if (_completed) return;
    _timer += engine::Time::deltaTime;
    // A zero duration is a bar that is full at once (and never a division by zero).
    const float fraction = _time > 0.0f ? std::clamp(_timer / _time, 0.0f, 1.0f) : 1.0f;
    if (auto* image = _progressImage.get()) image->SetFillAmount(fraction);
    if (_timer >= _time) {
        _completed = true;
        ProgressCompleted.Invoke();
    }
}

}  // namespace game
