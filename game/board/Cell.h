#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "game/board/CubeIndex.h"

namespace game {

// One board cell: where it sits in the layout and on the hex grid. Its state and element come
// with the cell model.
class Cell : public engine::Component {
public:
    game::CubeIndex CubeIndex;
    glm::ivec2 Coord{0, 0};  // layout column and row
    int CellIndex = 0;       // position in the board's cell map
};

}  // namespace game
