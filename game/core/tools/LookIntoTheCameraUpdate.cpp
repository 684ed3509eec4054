/*
 * Copies the main camera's rotation to the anchor on each update; without an anchor or camera
 * nothing changes.
 */
#include "game/core/tools/LookIntoTheCameraUpdate.h"

#include "engine/render/Camera.h"

namespace game {

void LookIntoTheCameraUpdate::Update() {
    engine::Transform* a = anchor.get();
    engine::Camera* camera = engine::Camera::main();
    if (!a || !camera) return;
    a->SetRotation(camera->transform().rotation());
}

}  // namespace game
