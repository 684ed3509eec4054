#pragma once
#include <functional>
#include <optional>

#include "engine/core/Ref.h"
#include "game/flow/ISequenceElement.h"
#include "game/flow/LevelFunnelConfig.h"
#include "game/flow/LevelGroup.h"

namespace game {

// Builds a level group from its template at the root of the active scene and makes it the one in
// play. The template is the one given at construction, unless the debug level switch is on.
class SpawnLevelGroupPrefabElement : public ISequenceElement {
public:
    // A null template fails the step when it runs.
    SpawnLevelGroupPrefabElement(const LevelGroupPrefab* prefab,
                                 std::function<void(LevelGroup&)> onSpawned);
    engine::Task<> Execute() override;

private:
    std::optional<LevelGroupPrefab> _prefab;
    std::function<void(LevelGroup&)> _onSpawned;
};

}  // namespace game
