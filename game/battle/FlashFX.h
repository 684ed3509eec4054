#pragma once
// A short tint flash of an object's sprites: hits show with it, and the board's elements use it for
// their upgrade and neighbour blinks. The colour and length are the board settings' damage flash.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace game {

class FlashFX : public engine::Component {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> visualSprite;

    // One flash of every sprite; a flash during a running one starts again from full strength.
    void Flash();

    // The flash of one sprite, for receivers that tint a single sprite without a FlashFX.
    static void FlashSprite(engine::SpriteRenderer& sprite, const engine::Color& color,
                            float duration);
    // The same flash through a tween the receiver keeps: built on its first hit and restarted on
    // the next ones, so a receiver hit every frame makes no new tween. One kept tween per sprite.
    static void FlashSprite(engine::SpriteRenderer& sprite, const engine::Color& color,
                            float duration, engine::Tween& kept);

    static int StrongTintFadeID();
    static int StrongTintTintID();

private:
    std::vector<engine::Tween> _flashTweens;  // one per entry of visualSprite
};

}  // namespace game
