#pragma once
// Hit, death and impact effects: pooled particle effects played once at a point and returned to
// their pool after their main duration.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"

namespace game {

class BattleEffects {
public:
    // Nothing for an empty template name. parent: kept in world position under it.
    static void PlayPooled(const std::string& templateName, const glm::vec3& position,
                           engine::Transform* parent = nullptr);
    // A damage number of `dealt` for the receiver, moved under the level group in play and placed
    // at `position`.
    static void ShowDamageNumber(engine::Transform& receiver, int dealt, const glm::vec3& position);
    // The level group in play, parent of troops, numbers and effects; null when none plays.
    static engine::Transform* LevelGroupTransform();
};

}  // namespace game
