#include "game/board/Board.h"

#include <algorithm>
#include <cstdlib>

#include "game/flow/BoardConfig.h"
#include "game/board/HexaFormulas.h"
#include "game/core/ConfigsData.h"

namespace game {
namespace {
constexpr float kSqrt3 = 1.7320508f;
}

float Board::HexaRadius() const {
    auto config = ConfigsData::Exists() ? ConfigsData::Board() : nullptr;
    return config ? config->HexaRadius : 1.0f;
}

void Board::SetGridSize(int width, int height) {
    const float r = HexaRadius();
    _gridWidthSize = r * static_cast<float>(width) * 3.0f * 0.5f;
    _gridHeighSize = r * static_cast<float>(height) * kSqrt3;
}

void Board::AddCell(Cell& cell) {
    std::string key = cell.CubeIndex.ToString();
    if (auto it = _gridIndex.find(key); it != _gridIndex.end()) {
        _grid[it->second].second = engine::Ref<Cell>(cell);
        return;
    }
    _gridIndex.emplace(key, _grid.size());
    _grid.emplace_back(std::move(key), engine::Ref<Cell>(cell));
}

void Board::ClearGrid() {
    _grid.clear();
    _gridIndex.clear();
}

int Board::Distance(const CubeIndex& a, const CubeIndex& b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z);
}

Cell* Board::CellAt(const CubeIndex& index) const {
    auto it = _gridIndex.find(index.ToString());
    return it == _gridIndex.end() ? nullptr : _grid[it->second].second.get();
}

Cell* Board::CellAt(glm::ivec2 coords) const {
    for (const auto& [key, ref] : _grid)
        if (Cell* c = ref.get(); c && c->Coord == coords) return c;
    return nullptr;
}

std::vector<Cell*> Board::Neighbours(const Cell* cell) const {
    std::vector<Cell*> out;
    if (!cell) return out;
    for (const CubeIndex& d : HexaFormulas::CubeDirections())
        if (Cell* c = CellAt(cell->CubeIndex + d)) out.push_back(c);
    return out;
}

std::vector<Cell*> Board::CellsInRange(const Cell* center, int range) const {
    std::vector<Cell*> out;
    if (!center || range <= 0) return out;
    for (int dx = -range; dx <= range; ++dx) {
        for (int dy = std::max(-range, -dx - range); dy <= std::min(range, -dx + range); ++dy) {
            const int dz = -dx - dy;
            if (Cell* c = CellAt(center->CubeIndex + CubeIndex(dx, dy, dz))) out.push_back(c);
        }
    }
    return out;
}

std::vector<Cell*> Board::GetCellsAtExactRange(const Cell* center, int range) const {
    std::vector<Cell*> out;
    if (!center || range <= 0) return out;
    const auto& dirs = HexaFormulas::CubeDirections();
    CubeIndex at = center->CubeIndex + dirs[4] * range;
    for (size_t i = 0; i < dirs.size(); ++i) {
        for (int step = 0; step < range; ++step) {
            if (Cell* c = CellAt(at)) out.push_back(c);
            at = at + dirs[i];
        }
    }
    return out;
}

std::vector<Cell*> Board::CellsInSpiralRing(const Cell* center, int range) const { return GetCellsAtExactRange(center, range); }

std::vector<glm::ivec2> Board::GetRingCoords(glm::ivec2 centerCoords, int distance) {
    std::vector<glm::ivec2> out;
    if (distance <= 0) return out;
    const auto& dirs = HexaFormulas::CubeDirections();
    CubeIndex at = HexaFormulas::OddFlatToCube(OffsetIndex(centerCoords.y, centerCoords.x)) + dirs[4] * distance;
    for (size_t i = 0; i < dirs.size(); ++i) {
        for (int step = 0; step < distance; ++step) {
            const OffsetIndex o = HexaFormulas::CubeToOddFlat(at);
            out.emplace_back(o.col, o.row);
            at = at + dirs[i];
        }
    }
    return out;
}

glm::vec3 Board::GetWorldPosition(int x, int y) const {
    const float r = HexaRadius();
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    glm::vec3 p;
    p.x = r * 3.0f * 0.5f * fx - (_gridWidthSize * 0.5f - r * 0.5f);
    p.y = 0.0f;
    p.z = (fy + fx * 0.5f) * (r * kSqrt3) - (_gridHeighSize * 0.5f - r * 0.5f);
    return p;
}

glm::vec3 Board::GetBoardCenterPosition() const {
    glm::vec3 sum{0.0f};
    int n = 0;
    for (const auto& [key, ref] : _grid) {
        if (Cell* c = ref.get()) {
            sum += GetWorldPosition(c->CubeIndex.x, c->CubeIndex.y);
            ++n;
        }
    }
    return n ? sum / static_cast<float>(n) : sum;
}

}  // namespace game
