#pragma once
// The tutorial's dim: an image drawn everywhere but inside the holes of its canvas, which also
// lets a tap inside a hole through to what is under it.
#include "engine/ui/Image.h"

namespace game {

class CutoutMaskUI : public engine::Image {
protected:
    void Awake() override { SetMaskMode(engine::MaskMode::OutsideMask); }
};

}  // namespace game
