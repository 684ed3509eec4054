#pragma once
#include <glm/glm.hpp>

#include "engine/resources/AssetReader.h"
#include "game/economy/CellObjectElement.h"

namespace game {

// One position of a board layout.
struct CellInfo {
    glm::ivec2 coordinates{0, 0};     // column, row
    bool hasGround = true;            // false: a hole
    CellObjectElement forcedElement;  // placed here on every board; no definition: nothing

    void Read(const engine::AssetReader& r) {
        r.Field("coordinates", coordinates);
        r.Field("hasGround", hasGround);
        r.Field("forcedElement", forcedElement);
    }
};

}  // namespace game
