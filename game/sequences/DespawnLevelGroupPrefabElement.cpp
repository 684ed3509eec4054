/*
 * Finds the group through the level service and destroys its whole game object. It throws when no
 * group is in play, so a sequence may run it only once per spawned group.
 */
#include "game/sequences/DespawnLevelGroupPrefabElement.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "game/core/Service.h"
#include "game/flow/LevelService.h"

namespace game {

engine::Task<> DespawnLevelGroupPrefabElement::Execute() {
    LevelGroup* group = Service::Level().CurrentLevelGroup.get();
    if (!group)
        throw std::runtime_error(
            "DespawnLevelGroupPrefabElement: there is no level group in play.");
    engine::Destroy(&group->gameObject());
    return engine::CompletedTask();
}

}  // namespace game
