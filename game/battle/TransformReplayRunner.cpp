/*
 * Moves its own transform from the current pose towards the recorded one by the share Blend()
 * gives, linearly in position and by slerp in rotation.
 */
#include "game/battle/TransformReplayRunner.h"

#include "engine/core/Transform.h"

namespace game::idle {

void TransformReplayRunner::ApplyReplayFrame(const TransformFrame& frame) {
    const float t = Blend();
    engine::Transform& self = transform();
    const glm::vec3 current = self.position();
    self.SetPosition(current + (frame.Position - current) * t);
    self.SetRotation(glm::slerp(self.rotation(), frame.Rotation, t));
}

}  // namespace game::idle
