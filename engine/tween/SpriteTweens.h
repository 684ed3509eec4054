#pragma once
// Tween shortcuts for sprite renderers, bound to their renderer like every shortcut.
#include "engine/render/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class SpriteRenderer;

Tween DOFade(SpriteRenderer& sprite, float endAlpha, float duration);
Tween DOColor(SpriteRenderer& sprite, const Color& endValue, float duration);

}  // namespace engine
