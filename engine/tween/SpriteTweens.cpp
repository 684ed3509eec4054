#include "engine/tween/SpriteTweens.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace engine {

Tween DOFade(SpriteRenderer& sprite, float endAlpha, float duration) {
    SpriteRenderer* s = &sprite;
    return Tweens::To([s] { return s->color().a; },
                      [s](float a) {
                          Color c = s->color();
                          c.a = a;
                          s->SetColor(c);
                      },
                      endAlpha, duration)
        .SetTarget(sprite);
}

Tween DOColor(SpriteRenderer& sprite, const Color& endValue, float duration) {
    SpriteRenderer* s = &sprite;
    return Tweens::To([s] { return s->color(); }, [s](Color c) { s->SetColor(c); }, endValue, duration)
        .SetTarget(sprite);
}

}  // namespace engine
