#include "game/board/WorldLabelScaler.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/board/BoardFraming.h"
#include "game/core/Service.h"
#include "game/input/CameraService.h"

namespace game {

float WorldLabelScaler::ScaleFor(float orthographicSize) {
    return 2.0f * orthographicSize / BoardFraming::kReferenceHeight;
}

void WorldLabelScaler::Apply() {
    engine::Camera* camera = Service::Exists() && Service::Has<CameraService>()
                                 ? Service::Camera().Camera()
                                 : engine::Camera::main();
    if (!camera) return;
    const float scale = ScaleFor(camera->orthographicSize());
    // Only when the camera's size moved: the board's punches tween the parents, not the label.
    if (scale == _applied) return;
    _applied = scale;
    transform().SetLocalScale(glm::vec3(scale));
}

}  // namespace game
