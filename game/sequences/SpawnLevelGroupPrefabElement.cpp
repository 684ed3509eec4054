/*
 * Picks a level group entry, builds its template, checks the result and registers it with the
 * level service, all within one call. The entry comes from construction, but the debug switch in
 * the level funnel can replace it when the step runs. A missing entry or a template without a
 * group throws before anything is registered.
 */
#include "game/sequences/SpawnLevelGroupPrefabElement.h"

#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/resources/Templates.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/flow/LevelService.h"

namespace game {

SpawnLevelGroupPrefabElement::SpawnLevelGroupPrefabElement(
    const LevelGroupPrefab* prefab, std::function<void(LevelGroup&)> onSpawned)
    : _onSpawned(std::move(onSpawned)) {
    // Copied, so the caller's entry need not outlive this step.
    if (prefab) _prefab = *prefab;
}

engine::Task<> SpawnLevelGroupPrefabElement::Execute() {
    LevelService& levels = Service::Level();
    if (auto funnel = ConfigsData::LevelFunnel(); funnel && funnel->UseDebugLevelNo) {
        levels.SetCurrentLevelNo(funnel->DebugLevelNo);
        const LevelGroupPrefab* debugPrefab = levels.CurrentLevelGroupPrefab();
        // A debug level without a group fails below instead of quietly building the entry given at
        // construction.
        if (debugPrefab) _prefab = *debugPrefab;
        else _prefab.reset();
    }
    if (!_prefab)
        throw std::runtime_error(
            "SpawnLevelGroupPrefabElement: there is no level group for this level.");
    engine::Ref<engine::GameObject> instance = engine::Instantiate(_prefab->Template);
    LevelGroup* group = instance ? instance->GetComponent<LevelGroup>() : nullptr;
    if (!group) {
        if (instance) engine::Destroy(instance.get());
        throw std::runtime_error("SpawnLevelGroupPrefabElement: the template " + _prefab->Template +
                                 " makes no level group.");
    }
    // The template names its component; the levels it plays come with the funnel entry.
    if (!group->Data) group->Data = _prefab->Data;
    // Registered before the callback, which can then already find the group through the level
    // service.
    levels.SetCurrentLevelGroupInstance(group);
    if (_onSpawned) _onSpawned(*group);
    return engine::CompletedTask();
}

}  // namespace game
