/*
 * Converts between offset and cube coordinates, lists the direction vectors and prices cells. Both
 * price methods take their range and multiplier from the board settings and go through Cost, so
 * drawing and clamping are the same for both. The direction tables are built on first use and then
 * shared.
 */
#include "game/board/HexaFormulas.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Random.h"
#include "game/board/BoardContext.h"

namespace game {
namespace {
int Cost(glm::ivec2 random, int multiplier, int distance) {
    // An empty range draws its lower end instead of failing.
    const int draw = random.y > random.x ? engine::Random::Range(random.x, random.y) : random.x;
    // Summed in 64 bits, as distance times multiplier can exceed an int; the clamp then pins the
    // price instead of letting it wrap. Range (5, 8), distance 3 and multiplier 10 give 35 to 37.
    const int64_t cost = static_cast<int64_t>(draw) + static_cast<int64_t>(distance) * multiplier;
    return static_cast<int>(std::clamp<int64_t>(cost, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}
}  // namespace

const std::array<CubeIndex, 6>& HexaFormulas::CubeDirections() {
    static const std::array<CubeIndex, 6> directions{CubeIndex(1, -1, 0), CubeIndex(1, 0, -1),
                                                     CubeIndex(0, 1, -1), CubeIndex(-1, 1, 0),
                                                     CubeIndex(-1, 0, 1), CubeIndex(0, -1, 1)};
    return directions;
}

const std::array<glm::ivec2, 6>& HexaFormulas::VectorDirections() {
    static const std::array<glm::ivec2, 6> directions{glm::ivec2(1, 0),   glm::ivec2(1, -1),
                                                      glm::ivec2(-1, -1), glm::ivec2(-1, 0),
                                                      glm::ivec2(-1, 1),  glm::ivec2(1, 1)};
    return directions;
}

// Cube coordinates sum to 0, so y follows from x and z. Row 2, column -3: HalfDown(-3) is -2, so z
// is 4 and y is -1; CubeToOddFlat turns 4 + -2 back into row 2.
CubeIndex HexaFormulas::OddFlatToCube(OffsetIndex o) {
    const int32_t x = o.col;
    const int32_t z = o.row - HalfDown(o.col);
    return CubeIndex(x, -x - z, z);
}

OffsetIndex HexaFormulas::CubeToOddFlat(CubeIndex c) {
    return OffsetIndex(c.z + HalfDown(c.x), c.x);
}

int HexaFormulas::EmptyCellCost(int distanceFromOrigin) {
    auto s = BoardContext::Settings();
    return Cost(s->EmptyCellRandom, s->EmptyCellCostMultiplier, distanceFromOrigin);
}

int HexaFormulas::FilledCellCost(int distanceFromOrigin) {
    auto s = BoardContext::Settings();
    return Cost(s->FilledCellRandom, s->FilledCellCostMultiplier, distanceFromOrigin);
}

}  // namespace game
