/*
 * Chains two colour tweens on one image, the second started when the first completes.
 */
#include "game/screens/CardFlash.h"

#include "engine/core/Ref.h"
#include "engine/tween/UiTweens.h"

namespace game::CardFlash {

void Play(engine::Image& flash, const engine::Color& peak, const engine::Color& back,
          float duration) {
    const float half = duration * 0.5f;
    // The image can be destroyed during the first half, so the callback holds a weak handle.
    engine::Ref<engine::Image> flashRef(&flash);
    engine::DOColor(flash, peak, half).OnComplete([flashRef, back, half] {
        if (engine::Image* f = flashRef.get()) engine::DOColor(*f, back, half);
    });
}

}  // namespace game::CardFlash
