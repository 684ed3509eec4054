#pragma once
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/core/IService.h"
#include "game/input/CameraHandler.h"
#include "game/input/CameraPlacement.h"

namespace game {

// The main camera for world-to-screen conversions, and the virtual cameras of the scene, one per
// placement, of which the enabled one drives the view.
class CameraService : public IService {
public:
    CameraService() = default;

    void OnUpdate() override {}
    void DeInit() override {}

    // The scene's main camera, looked up again once the cached one is gone; null without one.
    engine::Camera* Camera();

    // A placement held by a live handler keeps it; a destroyed holder is replaced.
    void RegisterCamera(CameraHandler& handler);
    // Activates exactly the handler of this placement; nothing when none has it.
    void EnableCamera(CameraPlacement placement);
    CameraHandler* GetCamera(CameraPlacement placement) const;
    void ShakeCamera(float intensity, float duration, float frequency);

    engine::Ref<CameraHandler> CurrentCameraHandler;

private:
    engine::Ref<engine::Camera> _camera;
    std::map<CameraPlacement, engine::Ref<CameraHandler>> _cameras;
    std::vector<engine::Tween> _shakeTweens;
};

}  // namespace game
