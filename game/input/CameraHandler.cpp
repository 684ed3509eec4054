/*
 * Awake finds the camera if none was assigned, then registers under the current placement, which
 * must be set by then.
 */
#include "game/input/CameraHandler.h"

#include "engine/core/GameObject.h"
#include "game/core/Service.h"
#include "game/input/CameraService.h"

namespace game {

void CameraHandler::Awake() {
    if (!_camera)
        _camera = engine::Ref<engine::VirtualCamera>(GetComponent<engine::VirtualCamera>());
    if (Service::Exists()) Service::Camera().RegisterCamera(*this);
}

}  // namespace game
