/*
 * Sets a tint colour and strength on a sprite's material, then tweens the strength back to zero.
 * Flash does this for its whole sprite list with one reusable tween per sprite, while the overload
 * without a kept tween builds a new one per call.
 */
#include "game/battle/FlashFX.h"

#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "game/core/ConfigsData.h"
#include "game/flow/BoardConfig.h"

namespace game {

int FlashFX::StrongTintFadeID() {
    static const int id = engine::Shader::PropertyToID("_StrongTintFade");
    return id;
}

int FlashFX::StrongTintTintID() {
    static const int id = engine::Shader::PropertyToID("_StrongTintTint");
    return id;
}

void FlashFX::FlashSprite(engine::SpriteRenderer& sprite, const engine::Color& color,
                          float duration) {
    engine::Material& material = sprite.material();
    const float strength = color.a;
    material.SetFloat(StrongTintFadeID(), strength);
    material.SetColor(StrongTintTintID(), color);
    // Bound to the sprite, the tween is killed before it could reach a sprite that is gone, so
    // it may hold the sprite itself (small enough to need no heap block).
    engine::SpriteRenderer* target = &sprite;
    // InQuad fades slowly at first: from strength 1 over 0.2 s, 0.75 is still left at 0.1 s.
    engine::Tweens::Float(strength, 0.0f, duration,
                          [target](float s) { target->material().SetFloat(StrongTintFadeID(), s); })
        .SetEase(engine::Ease::InQuad)
        .SetTarget(sprite);
}

void FlashFX::FlashSprite(engine::SpriteRenderer& sprite, const engine::Color& color,
                          float duration, engine::Tween& kept) {
    engine::Material& material = sprite.material();
    material.SetFloat(StrongTintFadeID(), color.a);
    material.SetColor(StrongTintTintID(), color);
    // Restart takes no values, so strength and duration stay those of the first build; only the
    // tint colour follows later calls.
    if (kept.IsActive()) {
        kept.Restart();
        return;
    }
    engine::SpriteRenderer* target = &sprite;  // bound below, as above
    // Without SetAutoKill(false) the finished tween would be dropped, and the next hit would have
    // to build another.
    kept = engine::Tweens::Float(
               color.a, 0.0f, duration,
               [target](float s) { target->material().SetFloat(StrongTintFadeID(), s); })
               .SetEase(engine::Ease::InQuad)
               .SetTarget(sprite)
               .SetAutoKill(false);
}

void FlashFX::Flash() {
    auto config = ConfigsData::Board();
    const engine::Color color =
        config ? config->DamageFlashColor : engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    const float duration = config ? config->DamageFlashDuration : 0.2f;
    // Sized before the loop so index i exists in both lists; a null sprite keeps its unused slot,
    // so the pairs stay aligned.
    _flashTweens.resize(visualSprite.size());
    for (size_t i = 0; i < visualSprite.size(); ++i)
        if (auto* r = visualSprite[i].get()) FlashSprite(*r, color, duration, _flashTweens[i]);
}

}  // namespace game
