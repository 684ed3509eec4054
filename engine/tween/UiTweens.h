#pragma once
// Tween shortcuts for UI objects, on the generic value tween and bound to their object (Kill by
// target finds them; they die quietly with it). Graphics (images, texts) fade and tint through
// SetColor, so what a graphic does on a colour change still happens.
#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

Tween DOAnchorPos(RectTransform& rect, const glm::vec2& endValue, float duration);
Tween DOSizeDelta(RectTransform& rect, const glm::vec2& endValue, float duration);
Tween DOFade(CanvasGroup& group, float endAlpha, float duration);
Tween DOFade(Graphic& graphic, float endAlpha, float duration);
Tween DOColor(Graphic& graphic, const Color& endValue, float duration);
Tween DOFillAmount(Image& image, float endValue, float duration);

}  // namespace engine
