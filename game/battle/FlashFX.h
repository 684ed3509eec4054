#pragma once
// A short tint flash of an object's sprites: hits show with it, and the board's elements use it for
// their upgrade and neighbour blinks. The colour and length are the board settings' damage flash.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class FlashFX : public engine::Component {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> visualSprite;

    // One flash of every sprite; a flash during a running one starts again from full strength.
    void Flash();

    // The flash of one sprite, for receivers that tint a single sprite without a FlashFX.
    static void FlashSprite(engine::SpriteRenderer& sprite, const engine::Color& color, float duration);

    static int StrongTintFadeID();
    static int StrongTintTintID();
};

}  // namespace game
