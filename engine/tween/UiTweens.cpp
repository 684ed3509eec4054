/*
 * Builds each shortcut from a getter and a setter that hold a plain pointer to the UI object.
 * Binding the object with SetTarget is what makes this workable: the core checks that its target
 * is alive before it advances, completes or rewinds, so the lambdas are not run on a destroyed
 * object.
 */
#include "engine/tween/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/detail/ColorTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Tween DOAnchorPos(RectTransform& rect, const glm::vec2& endValue, float duration) {
    // The lambdas outlive this call, so they copy a pointer instead of capturing the parameter by
    // reference.
    RectTransform* r = &rect;
    return Tweens::To([r] { return r->anchoredPosition(); },
                      [r](glm::vec2 v) { r->SetAnchoredPosition(v); }, endValue, duration)
        .SetTarget(rect);
}

Tween DOSizeDelta(RectTransform& rect, const glm::vec2& endValue, float duration) {
    RectTransform* r = &rect;
    return Tweens::To([r] { return r->sizeDelta(); }, [r](glm::vec2 v) { r->SetSizeDelta(v); },
                      endValue, duration)
        .SetTarget(rect);
}

Tween DOFade(CanvasGroup& group, float endAlpha, float duration) {
    CanvasGroup* g = &group;
    return Tweens::To([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, endAlpha,
                      duration)
        .SetTarget(group);
}

Tween DOFade(Graphic& graphic, float endAlpha, float duration) {
    return detail::FadeColorAlpha(graphic, endAlpha, duration);
}

Tween DOColor(Graphic& graphic, const Color& endValue, float duration) {
    // Writes all channels, alpha included, so a DOFade running on the same graphic competes with
    // it for alpha.
    return detail::TweenColor(graphic, endValue, duration);
}

Tween DOFillAmount(Image& image, float endValue, float duration) {
    Image* i = &image;
    return Tweens::To([i] { return i->fillAmount(); }, [i](float v) { i->SetFillAmount(v); },
                      endValue, duration)
        .SetTarget(image);
}

}  // namespace engine
