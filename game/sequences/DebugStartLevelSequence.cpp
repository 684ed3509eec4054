#include "game/sequences/DebugStartLevelSequence.h"

#include <memory>

#include "game/core/Service.h"
#include "game/flow/LevelService.h"
#include "game/screens/GameplayWindow.h"
#include "game/sequences/CloseWindowElement.h"
#include "game/sequences/CreateWindowElement.h"
#include "game/sequences/DespawnLevelGroupPrefabElement.h"
#include "game/sequences/SpawnLevelGroupPrefabElement.h"

namespace game {

DebugStartLevelSequence::DebugStartLevelSequence() {
    AppendElement(std::make_shared<CloseWindowElement<GameplayWindow>>());
    // The old group goes at the end of this frame; the new one is in play at once.
    AppendElement(std::make_shared<DespawnLevelGroupPrefabElement>());
    JoinElement(std::make_shared<SpawnLevelGroupPrefabElement>(
        Service::Level().CurrentLevelGroupPrefab(), nullptr));
    JoinElement(std::make_shared<CreateWindowElement<GameplayWindow>>());
}

}  // namespace game
