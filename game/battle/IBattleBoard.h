#pragma once
// What the battle needs of the board, handed over as values: the board implements it and gives
// itself to the battle service when it is assigned. The battle never includes the board.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "game/battle/IDamageReceiver.h"

namespace game {

class IBattleBoard {
public:
    virtual ~IBattleBoard() = default;
    // The board's pulse sources in board order; the enemy goes for the first one still standing.
    virtual const std::vector<engine::Ref<IDamageReceiver>>& BattlePulseSources() const = 0;
    // World position of the cell enemies come out of.
    virtual glm::vec3 EnemySpawnPosition() const = 0;
    // Rebuilds the navigation surface over the walkable cells.
    virtual void RebuildNavigationSurface() = 0;
};

}  // namespace game
