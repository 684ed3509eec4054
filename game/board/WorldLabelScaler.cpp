#include "game/board/WorldLabelScaler.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/core/Service.h"
#include "game/input/CameraService.h"

namespace game {

float WorldLabelScaler::ScaleFor(float orthographicSize) const {
    return designScale * orthographicSize / kDesignOrthographicSize;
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
