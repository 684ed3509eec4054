#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

// A loading bar: fills its image over `_time` seconds of game time, then says so once.
class LoadingGameProgress : public engine::Component {
public:
    engine::Event<> ProgressCompleted;

    void SetProgressImage(engine::Ref<engine::Image> image) { _progressImage = std::move(image); }
    void SetTime(float seconds) { _time = seconds; }
    bool completed() const { return _completed; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Image> _progressImage;
    float _time = 1.0f;
    float _timer = 0.0f;
    bool _completed = false;
};

}  // namespace game
