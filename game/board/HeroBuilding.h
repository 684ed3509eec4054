#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/board/BuildingElement.h"

namespace game {

// A troop building with a limit of troops per wave: once it has spawned MaxTroopCount it shows
// its stop sign and ignores pulses until the next preparation phase.
class HeroBuilding : public BuildingElement {
public:
    engine::Ref<engine::GameObject> stoppedIcon;

    void PulseListner(int amount) override;
    void SpawnTroop() override;
    void StageChangeListner(GameState newState, GameState oldState) override;

    int TroopSpawnCount() const { return _troopSpawnCount; }

private:
    int MaxTroopCount() const { return _buildingInfo ? _buildingInfo->MaxTroopCount : 0; }
    int _troopSpawnCount = 0;
};

}  // namespace game
