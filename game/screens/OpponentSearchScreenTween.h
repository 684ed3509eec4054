#pragma once
// Slides the two profile cards in when an opponent is found: slowly to a first mark, then fast to
// their places.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

namespace game {

struct TargetTweenInfo {
    engine::Ref<engine::RectTransform> rectTransform;
    float slowMoveDuration = 0.0f;
    float fastMoveDuration = 0.0f;
    engine::Ease slowMoveEase = engine::Ease::Linear;
    engine::Ease fastMoveEase = engine::Ease::Linear;
    float slowMoveTargetPos = 0.0f;  // anchored x
    float fastMoveTargetPos = 0.0f;
};

class OpponentSearchScreenTween : public engine::Component {
public:
    TargetTweenInfo playerTarget;
    TargetTweenInfo enemyTarget;

    void PlayAnimation();

private:
    static void Play(const TargetTweenInfo& info);
};

}  // namespace game
