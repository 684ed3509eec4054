#pragma once
#include <optional>

#include <glm/glm.hpp>

#include "game/economy/CellObjectElement.h"
#include "game/flow/CellState.h"

namespace game {

// The working form of one layout position while a board is generated.
struct CellData {
    glm::ivec2 coordinates{0, 0};
    game::CellState cellState = game::CellState::Empty;
    std::optional<CellObjectElement> element;

    bool HasElement() const { return element && element->cellElement; }
};

}  // namespace game
