#pragma once
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/board/Cell.h"
#include "game/board/CubeIndex.h"

namespace game {

// The hex board's grid: the cell map keyed by cube text and the queries over it. Cells are held
// through weak handles; a destroyed cell reads as absent.
class Board : public engine::Component {
public:
    // Cells in insertion order, each under its key text.
    using GridEntries = std::vector<std::pair<std::string, engine::Ref<Cell>>>;

    // Driven once a frame by the board service (scaled seconds).
    void OnUpdate(float deltaTime) { (void)deltaTime; }

    // Sizes the grid from the layout (columns, rows); the world positions depend on it.
    void SetGridSize(int width, int height);
    float GridWidthSize() const { return _gridWidthSize; }
    float GridHeighSize() const { return _gridHeighSize; }

    // Puts the cell under the text of its cube index (replacing a cell with the same key).
    void AddCell(Cell& cell);
    void ClearGrid();
    const GridEntries& Grid() const { return _grid; }

    static int Distance(const CubeIndex& a, const CubeIndex& b);
    static int Distance(const Cell& a, const Cell& b) { return Distance(a.CubeIndex, b.CubeIndex); }

    Cell* CellAt(const CubeIndex& index) const;
    Cell* CellAt(int x, int y, int z) const { return CellAt(CubeIndex(x, y, z)); }
    Cell* CellAt(int x, int z) const { return CellAt(CubeIndex(x, z)); }
    // Linear search by layout coordinate.
    Cell* CellAt(glm::ivec2 coords) const;

    std::vector<Cell*> Neighbours(const Cell* cell) const;
    std::vector<Cell*> Neighbours(const CubeIndex& index) const { return Neighbours(CellAt(index)); }
    std::vector<Cell*> Neighbours(int x, int y, int z) const { return Neighbours(CellAt(x, y, z)); }
    std::vector<Cell*> Neighbours(int x, int z) const { return Neighbours(CellAt(x, z)); }

    std::vector<Cell*> CellsInRange(const Cell* center, int range) const;
    std::vector<Cell*> CellsInRange(const CubeIndex& index, int range) const { return CellsInRange(CellAt(index), range); }
    std::vector<Cell*> CellsInRange(int x, int y, int z, int range) const { return CellsInRange(CellAt(x, y, z), range); }
    std::vector<Cell*> CellsInRange(int x, int z, int range) const { return CellsInRange(CellAt(x, z), range); }

    // The ring at exactly range steps, from the corner in direction 4, round in direction order.
    std::vector<Cell*> GetCellsAtExactRange(const Cell* center, int range) const;
    std::vector<Cell*> CellsInSpiralRing(const Cell* center, int range) const;
    // Layout coordinates of the ring around a layout cell, on the board or not.
    static std::vector<glm::ivec2> GetRingCoords(glm::ivec2 centerCoords, int distance);

    // x: cube x (the column); y: cube y of the board's convention. Local space of the board.
    glm::vec3 GetWorldPosition(int x, int y) const;
    glm::vec3 GetBoardCenterPosition() const;

private:
    float HexaRadius() const;

    GridEntries _grid;
    std::unordered_map<std::string, size_t> _gridIndex;
    float _gridWidthSize = 0.0f;
    float _gridHeighSize = 0.0f;
};

}  // namespace game
