#pragma once
#include "game/board/BuildingElement.h"

namespace game {

// A building that spawns a hero, a limited number per wave.
class HeroBuilding : public BuildingElement {};

}  // namespace game
