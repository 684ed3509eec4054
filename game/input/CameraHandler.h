#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/VirtualCamera.h"
#include "game/input/CameraPlacement.h"

namespace game {

// A virtual camera of the scene at one placement; it registers itself with the camera service
// when created.
class CameraHandler : public engine::Component {
public:
    CameraPlacement Placement() const { return _placement; }
    engine::VirtualCamera* Camera() const { return _camera.get(); }

    CameraPlacement _placement = CameraPlacement::Main;
    engine::Ref<engine::VirtualCamera> _camera;

protected:
    void Awake() override;
};

}  // namespace game
