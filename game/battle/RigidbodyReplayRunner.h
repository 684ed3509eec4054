#pragma once
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/BaseReplayRunner.h"

namespace game::idle {

// Replays a recorded movement on the rigid body of its object (found when the runner is made).
class RigidbodyReplayRunner : public BaseReplayRunner {
protected:
    void Awake() override;
    void ApplyReplayFrame(const TransformFrame& frame) override;

private:
    engine::Ref<engine::Rigidbody> _rigidbody;
};

}  // namespace game::idle
