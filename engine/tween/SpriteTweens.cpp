/*
 * Passes the renderer to the shared colour helpers, so these shortcuts keep no state or tween
 * logic of their own.
 */
#include "engine/tween/SpriteTweens.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/detail/ColorTweens.h"

namespace engine {

Tween DOFade(SpriteRenderer& sprite, float endAlpha, float duration) {
    return detail::FadeColorAlpha(sprite, endAlpha, duration);
}

Tween DOColor(SpriteRenderer& sprite, const Color& endValue, float duration) {
    return detail::TweenColor(sprite, endValue, duration);
}

}  // namespace engine
