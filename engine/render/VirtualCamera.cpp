/*
 * Picks one virtual camera and copies its pose and lens size to the main camera. Virtual cameras
 * add themselves to the brain when enabled and remove themselves when disabled. The brain holds
 * plain pointers and owns none of them, so a camera has to be removed before it is destroyed.
 */
#include "engine/render/VirtualCamera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

// Keeps the enabled virtual cameras and moves the main camera to the live one once a frame, after
// the late update (where tweens have moved the poses).
class VirtualCameraBrain : public ApplicationExtension {
public:
    explicit VirtualCameraBrain(Application& app) : app_(app) {
        handle_ = app.AddStageCallback(
            Stage::LateUpdate, [this] { Drive(); }, StageOrder::Cameras);
    }
    void OnShutdown() override {
        cameras_.clear();
        // The callback captures this and must go before the brain does.
        if (handle_) app_.RemoveStageCallback(Stage::LateUpdate, handle_);
        handle_ = {};
    }

    void Add(VirtualCamera& camera) {
        // The counter only grows, so enabling a camera again makes it the latest among equal
        // priorities.
        camera.enabledOrder_ = ++order_;
        cameras_.push_back(&camera);
    }
    void Remove(VirtualCamera& camera) { std::erase(cameras_, &camera); }

    VirtualCamera* Live() const {
        VirtualCamera* best = nullptr;
        for (VirtualCamera* c : cameras_)
            if (!best || c->Priority > best->Priority ||
                (c->Priority == best->Priority && c->enabledOrder_ > best->enabledOrder_))
                best = c;
        return best;
    }

private:
    void Drive() {
        VirtualCamera* live = Live();
        Camera* main = Camera::main();
        // With no live virtual camera the main camera keeps its last pose.
        if (!live || !main) return;
        glm::vec3 position = live->transform().position();
        // The shake goes into a copy of the position, so it never builds up in the virtual
        // camera's transform. It is added along world axes, whatever way the camera faces.
        if (auto* noise = live->GetComponent<CameraNoise>()) position += noise->Offset(Time::time);
        main->transform().SetPosition(position);
        main->transform().SetRotation(live->transform().rotation());
        main->SetOrthographicSize(live->Lens.OrthographicSize);
    }

    Application& app_;
    EventHandle handle_;
    std::vector<VirtualCamera*> cameras_;
    uint64_t order_ = 0;
};

VirtualCamera* VirtualCamera::Live() {
    if (!Application::HasCurrent()) return nullptr;
    // There may be no brain, in which case no camera is live.
    auto* brain = Application::Current().FindExtension<VirtualCameraBrain>();
    return brain ? brain->Live() : nullptr;
}

void VirtualCamera::OnEnable() {
    if (Application::HasCurrent())
        Application::Current().GetExtension<VirtualCameraBrain>().Add(*this);
}

void VirtualCamera::OnDisable() {
    if (!Application::HasCurrent()) return;
    if (auto* brain = Application::Current().FindExtension<VirtualCameraBrain>())
        brain->Remove(*this);
}

glm::vec3 CameraNoise::Offset(float t) const {
    if (AmplitudeGain == 0.0f) return glm::vec3(0.0f);
    // Three incommensurate rates per axis read as noise rather than a swing.
    const float f = FrequencyGain * t;
    auto channel = [f](float a, float b, float c) {
        // The sum of three sines over 3 stays within -1 and 1, so AmplitudeGain bounds the offset
        // on each axis. The phases make it start off centre: at t = 0 a channel is about 0.61. Y
        // is left still.
        return (std::sin(f * a) + std::sin(f * b + 1.3f) + std::sin(f * c + 2.1f)) / 3.0f;
    };
    return AmplitudeGain *
           glm::vec3(channel(11.0f, 17.3f, 29.1f), 0.0f, channel(13.7f, 19.1f, 23.9f));
}

}  // namespace engine
