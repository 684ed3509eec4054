/*
 * Formats coordinates as text: OffsetIndex(3, 1), row 3 and column 1, gives "[1,3]".
 */
#include "game/board/CubeIndex.h"

#include <fmt/format.h>

namespace game {

std::string CubeIndex::ToString() const { return fmt::format("[{},{},{}]", x, y, z); }

std::string OffsetIndex::ToString() const { return fmt::format("[{},{}]", col, row); }

}  // namespace game
