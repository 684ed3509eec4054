#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/battle/TransformFrame.h"
#include "game/core/IService.h"

namespace game::idle {

// Records the world pose of registered transforms once per service update while recording.
// Start-up does not register it.
class TransformRecorderService : public IService {
public:
    // The name is kept when not empty.
    void RegisterTransform(engine::Transform& transform, const std::string& preferredName);
    // Forgets the transform with its frames and name.
    void UnregisterTransform(engine::Transform& transform);
    void StartRecording() { _isRecording = true; }
    void StopRecording() { _isRecording = false; }
    void SaveReplays() {}

    void OnUpdate() override;
    void DeInit() override {}

    bool IsRecording() const { return _isRecording; }
    size_t RegisteredCount() const { return _registeredTransforms.size(); }
    // Empty for a transform that has none (or is not registered).
    const std::vector<TransformFrame>& RecordedFrames(const engine::Transform& transform) const;
    std::string NameOf(const engine::Transform& transform) const;

private:
    // A transform destroyed while registered leaves with everything recorded for it, so its
    // address can never be mistaken for a later object's.
    void DropDestroyed();
    void Forget(const engine::Transform* transform);

    bool _isRecording = false;
    std::vector<engine::Ref<engine::Transform>> _registeredTransforms;
    std::vector<const engine::Transform*> _registeredKeys;
    std::map<const engine::Transform*, std::vector<TransformFrame>> _recordedTransforms;
    std::map<const engine::Transform*, std::string> _transformNames;
};

}  // namespace game::idle
