/*
 * Plays a window's opening and closing scale tweens, reporting the end through an optional
 * callback. Each fade first kills the transform's running tweens, so an opening and a closing do
 * not fight over the scale.
 */
#include "game/ui/ScaleWindowFader.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

// Must be read before any fade changes the scale.
void ScaleWindowFader::Awake() { _designScale = transform().localScale(); }

void ScaleWindowFader::FadeIn(std::function<void()> onFinished) {
    engine::DOKill(transform());
    transform().SetLocalScale(glm::vec3(scale));
    engine::DOScale(transform(), _designScale, time)
        .SetEase(engine::Ease::OutBack)
        .SetDelay(appearDelay)
        .OnComplete([onFinished] {
            if (onFinished) onFinished();
        });
}

void ScaleWindowFader::FadeOut(std::function<void()> onFinished) {
    engine::DOKill(transform());
    engine::DOScale(transform(), 0.9f, 0.15f).OnComplete([onFinished] {
        if (onFinished) onFinished();
    });
}

}  // namespace game
