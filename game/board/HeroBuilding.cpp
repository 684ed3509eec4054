/*
 * Counts spawned troops and, at the limit, stops handing pulses to the base building; entering
 * Prepare zeroes the count, and a limit of 0, also used without building info, shows the icon at
 * once.
 */
#include "game/board/HeroBuilding.h"

namespace game {

void HeroBuilding::PulseListner(int amount) {
    if (_troopSpawnCount < MaxTroopCount()) BuildingElement::PulseListner(amount);
}

void HeroBuilding::SpawnTroop() {
    BuildingElement::SpawnTroop();
    ++_troopSpawnCount;
    if (_troopSpawnCount >= MaxTroopCount())
        if (auto* icon = stoppedIcon.get()) icon->SetActive(true);
}

void HeroBuilding::StageChangeListner(GameState newState, GameState oldState) {
    BuildingElement::StageChangeListner(newState, oldState);
    if (newState != GameState::Prepare) return;
    _troopSpawnCount = 0;
    if (auto* icon = stoppedIcon.get()) icon->SetActive(MaxTroopCount() <= 0);
}

}  // namespace game
