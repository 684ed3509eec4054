/*
 * Connects a camera to a UI image through a texture made in Init, which does nothing without a
 * camera; destruction clears the camera's target.
 */
#include "game/economy/HeroAnimDisplay.h"

namespace game {

void HeroAnimDisplay::Init(engine::RawImage& image) {
    engine::Camera* cam = camera.get();
    if (!cam) return;
    cam->SetTargetTexture(std::make_shared<engine::RenderTexture>(512, 512, 24));
    image.SetTexture(cam->targetTexture());
}

void HeroAnimDisplay::Setup(const HeroData&) {}

void HeroAnimDisplay::OnDestroy() {
    if (engine::Camera* cam = camera.get()) cam->SetTargetTexture(nullptr);
}

}  // namespace game
