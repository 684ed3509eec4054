/*
 * Moves the rigid body from its current pose towards the recorded one by the share Blend() gives,
 * linearly in position and by slerp in rotation; without a body the frame is skipped.
 */
#include "game/battle/RigidbodyReplayRunner.h"

#include "engine/core/GameObject.h"

namespace game::idle {

void RigidbodyReplayRunner::Awake() { _rigidbody = GetComponent<engine::Rigidbody>(); }

void RigidbodyReplayRunner::ApplyReplayFrame(const TransformFrame& frame) {
    engine::Rigidbody* body = _rigidbody.get();
    if (!body) return;
    const float t = Blend();
    const glm::vec3 current = body->position();
    body->SetPosition(current + (frame.Position - current) * t);
    body->SetRotation(glm::slerp(body->rotation(), frame.Rotation, t));
}

}  // namespace game::idle
