/*
 * Moves each card along x in two steps, using the marks, durations and eases stored in its
 * TargetTweenInfo. The two cards get separate sequences, so they move at the same time.
 */
#include "game/screens/OpponentSearchScreenTween.h"

#include "engine/tween/Tweens.h"

namespace game {

void OpponentSearchScreenTween::PlayAnimation() {
    Play(playerTarget);
    Play(enemyTarget);
}

void OpponentSearchScreenTween::Play(const TargetTweenInfo& info) {
    engine::RectTransform* rect = info.rectTransform.get();
    if (!rect) return;
    // Builds a tween for x alone; the setter reads y back at each step, so the card's height on
    // screen is kept.
    auto moveX = [rect](float to, float duration, engine::Ease ease) {
        return engine::Tweens::To([rect] { return rect->anchoredPosition().x; },
                                  [rect](float x) {
                                      rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
                                  },
                                  to, duration)
            .SetEase(ease)
            .SetTarget(*rect);
    };
    // Appended moves run one after the other: the lobby's 0.6 and 0.15 make 0.75 in total.
    engine::Tweens::Sequence()
        .Append(moveX(info.slowMoveTargetPos, info.slowMoveDuration, info.slowMoveEase))
        .Append(moveX(info.fastMoveTargetPos, info.fastMoveDuration, info.fastMoveEase))
        .SetTarget(*rect);
}

}  // namespace game
