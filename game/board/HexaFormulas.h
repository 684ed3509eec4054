#pragma once
#include <array>

#include <glm/glm.hpp>

#include "game/board/CubeIndex.h"

namespace game {

// Hex grid arithmetic: the six directions in their fixed order, the odd-column conversions and
// the cell unlock prices.
class HexaFormulas {
public:
    // Every neighbour, range and ring walk goes round in this order.
    static const std::array<CubeIndex, 6>& CubeDirections();
    static const std::array<glm::ivec2, 6>& VectorDirections();

    // Floor division of the column (not truncation), so negative columns convert back exactly.
    static CubeIndex OddFlatToCube(OffsetIndex o);
    static OffsetIndex CubeToOddFlat(CubeIndex c);

    // A random part in [x, y) plus the distance times the multiplier (board settings).
    static int EmptyCellCost(int distanceFromOrigin);
    static int FilledCellCost(int distanceFromOrigin);

    // floor(v / 2) for every v, negative ones included.
    static constexpr int32_t HalfDown(int32_t v) { return v >> 1; }
};

}  // namespace game
