#pragma once
// The flash of an upgraded card: the overlay turns to its peak colour over half the time, then
// back over the other half. Shared by the shop's and the collection's cards.
#include "engine/render/Color.h"
#include "engine/ui/Image.h"

namespace game::CardFlash {

void Play(engine::Image& flash, const engine::Color& peak, const engine::Color& back,
          float duration);

}  // namespace game::CardFlash
