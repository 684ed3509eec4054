#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/resources/AssetReader.h"
#include "game/economy/CellElementSO.h"

namespace game {

// What a layout, a ring pool or the save puts on a cell: a definition, its starting level and,
// for a deposit, the bounds (both included) of its random starting amount.
struct CellObjectElement {
    std::shared_ptr<CellElementSO> cellElement;  // none: an empty cell
    int level = 0;
    glm::ivec2 resourceCount{0, 0};

    bool IsBuilding() const { return Is(CellElementKind::Building); }
    bool IsResource() const { return Is(CellElementKind::Resource); }
    bool IsPulse() const { return Is(CellElementKind::Pulse); }

    void Read(const engine::AssetReader& r) {
        r.Field("cellElement", cellElement);
        r.Field("level", level);
        r.Field("resourceCount", resourceCount);
    }

private:
    bool Is(CellElementKind kind) const { return cellElement && cellElement->PrefabKind() == kind; }
};

}  // namespace game
