/*
 * Keeps the scene's virtual cameras by placement, switches between them and shakes them. Handlers
 * enter through RegisterCamera, and the map holds them as Refs, so each use checks that the
 * handler still exists.
 */
#include "game/input/CameraService.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

engine::Camera* CameraService::Camera() {
    if (!_camera) _camera = engine::Ref<engine::Camera>(engine::Camera::main());
    return _camera.get();
}

void CameraService::RegisterCamera(CameraHandler& handler) {
    auto it = _cameras.find(handler.Placement());
    if (it != _cameras.end() && it->second) return;
    _cameras[handler.Placement()] = engine::Ref<CameraHandler>(handler);
}

void CameraService::EnableCamera(CameraPlacement placement) {
    auto it = _cameras.find(placement);
    // Leaving before the loop keeps the present camera active when the wanted placement has no
    // live handler.
    if (it == _cameras.end() || !it->second) return;
    for (auto& [p, ref] : _cameras) {
        CameraHandler* handler = ref.get();
        if (!handler) continue;
        handler->gameObject().SetActive(p == placement);
        if (p == placement) CurrentCameraHandler = ref;
    }
}

CameraHandler* CameraService::GetCamera(CameraPlacement placement) const {
    auto it = _cameras.find(placement);
    return it == _cameras.end() ? nullptr : it->second.get();
}

void CameraService::ShakeCamera(float intensity, float duration, float frequency) {
    // Tweens of an earlier shake must stop first, or they would keep writing AmplitudeGain over
    // the new one.
    for (auto& t : _shakeTweens) t.Kill();
    _shakeTweens.clear();
    for (auto& [p, ref] : _cameras) {
        CameraHandler* handler = ref.get();
        engine::VirtualCamera* camera = handler ? handler->Camera() : nullptr;
        auto* noise = camera ? camera->GetComponent<engine::CameraNoise>() : nullptr;
        if (!noise) continue;
        noise->AmplitudeGain = intensity;
        noise->FrequencyGain = frequency;
        engine::Ref<engine::CameraNoise> weak(noise);
        // The amplitude runs from intensity to 0 over the duration, while FrequencyGain keeps its
        // value. The callback holds a Ref, so it skips the write once the noise component is gone.
        auto tween = engine::Tweens::Float(intensity, 0.0f, duration, [weak](float v) {
                         if (auto* n = weak.get()) n->AmplitudeGain = v;
                     }).SetTarget(*noise);
        _shakeTweens.push_back(tween);
    }
}

}  // namespace game
