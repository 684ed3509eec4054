/*
 * Builds both tweens on Tweens::To with a captured pointer, and binds the target so they end when
 * it is destroyed.
 */
#pragma once
// Colour and alpha tweens of anything with color() and SetColor(Color): UI graphics and sprites.
#include "engine/render/Color.h"
#include "engine/tween/Tweens.h"

namespace engine::detail {

template <typename T>
Tween FadeColorAlpha(T& target, float endAlpha, float duration) {
    T* t = &target;
    return Tweens::To([t] { return t->color().a; },
                      [t](float a) {
                          // The colour is read afresh at every step and only alpha replaced, so
                          // red, green and blue changes made elsewhere during the fade survive.
                          Color c = t->color();
                          c.a = a;
                          t->SetColor(c);
                      },
                      endAlpha, duration)
        .SetTarget(target);
}

template <typename T>
Tween TweenColor(T& target, const Color& endValue, float duration) {
    T* t = &target;
    return Tweens::To([t] { return t->color(); }, [t](Color c) { t->SetColor(c); }, endValue,
                      duration)
        .SetTarget(target);
}

}  // namespace engine::detail
