/*
 * Checks the hex arithmetic and the board lookups built on it: conversions, text keys, rings,
 * neighbours, distances and world positions. The HexFormulas tests call static functions and need
 * no board, while the BoardGridTest ones first call Build to fill a bare board with cells. Two
 * cube conventions meet here: the board's has y and z exchanged compared with the one from
 * OddFlatToCube, so an index from one must not be handed to code that expects the other.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "game/board/Board.h"
#include "game/board/HexaFormulas.h"
#include "tests/game/GameFixture.h"

using namespace game;

namespace {

TEST(HexFormulas, ConversionsRoundTripAlsoOnNegativeColumns) {
    for (int col = -5; col <= 5; ++col) {
        for (int row = -3; row <= 3; ++row) {
            // OffsetIndex takes the row first and the column second.
            const CubeIndex c = HexaFormulas::OddFlatToCube(OffsetIndex(row, col));
            EXPECT_EQ(c.x + c.y + c.z, 0);
            EXPECT_EQ(HexaFormulas::CubeToOddFlat(c), OffsetIndex(row, col)) << row << "," << col;
            // The board's cube of the same layout cell is the mirror: y and z exchanged.
            const CubeIndex b = CubeIndex::OfLayout(col, row);
            EXPECT_EQ(b, CubeIndex(c.x, c.z, c.y));
            EXPECT_EQ(b.Column(), col);
            EXPECT_EQ(b.Row(), row) << row << "," << col;
        }
    }
    // Half of a negative odd column must round down: half of -1 is -1, giving z = 0 - (-1) = 1.
    // Division that cuts towards zero would give (-1, 1, 0) instead.
    EXPECT_EQ(HexaFormulas::OddFlatToCube(OffsetIndex(0, -1)), CubeIndex(-1, 0, 1));
}

TEST(HexFormulas, TextKeysHaveMinusSignsAndNoSpaces) {
    EXPECT_EQ(CubeIndex(0, -1, 1).ToString(), "[0,-1,1]");
    EXPECT_EQ(CubeIndex(2, -1, -1).ToString(), "[2,-1,-1]");
    // With two arguments, x and z are given and y follows from the zero sum: 3 + 2 - 5 = 0.
    EXPECT_EQ(CubeIndex(3, -5).ToString(), "[3,2,-5]");
    // The text puts the column first, the reverse of the constructor's order.
    EXPECT_EQ(OffsetIndex(4, 7).ToString(), "[7,4]");
}

TEST(HexFormulas, RingCoordsAroundTheOriginStartInDirectionFour) {
    const std::vector<glm::ivec2> expected{{-1, 0}, {0, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}};
    EXPECT_EQ(Board::GetRingCoords({0, 0}, 1), expected);
    // A ring of radius n has 6 x n coordinates. No board is involved, so they may lie outside one,
    // as (-1, 0) does above.
    EXPECT_EQ(Board::GetRingCoords({3, 2}, 2).size(), 12u);
    EXPECT_TRUE(Board::GetRingCoords({0, 0}, 0).empty());
}

// A board of width x height layout cells, with the board's own cube convention.
class BoardGridTest : public hexpulse::test::GameFixture {
protected:
    void Build(int width, int height) {
        auto& go = engine::GameObject::Create("Board");
        board = &go.AddComponent<Board>();
        board->SetGridSize(width, height);
        for (int col = 0; col < width; ++col) {
            for (int row = 0; row < height; ++row) {
                // Column 3, row 2 gives y = 2 - 1 = 1 and z = -4. The third component is derived
                // so that the sum stays zero.
                const int y = row - HexaFormulas::HalfDown(col);
                auto& cellGo = engine::GameObject::Create("Cell", &go.transform());
                auto& cell = cellGo.AddComponent<Cell>();
                cell.CubeIndex = CubeIndex(col, y, -col - y);
                cell.SetCoord({col, row});
                cellGo.SetName("Cell" + cell.CubeIndex.ToString());
                board->AddCell(cell);
            }
        }
    }
    Board* board = nullptr;
};

TEST_F(BoardGridTest, RingOneGoesRoundFromDirectionFour) {
    Build(5, 5);
    Cell* center = board->CellAt(glm::ivec2(2, 2));
    ASSERT_NE(center, nullptr);
    const auto ring = board->GetCellsAtExactRange(center, 1);
    const auto& dirs = HexaFormulas::CubeDirections();
    ASSERT_EQ(ring.size(), 6u);
    // Indices into the direction table, starting at 4 and wrapping from 5 to 0.
    const int order[] = {4, 5, 0, 1, 2, 3};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(ring[i]->CubeIndex, center->CubeIndex + dirs[order[i]]) << i;
    EXPECT_EQ(board->CellsInSpiralRing(center, 1), ring);
    EXPECT_EQ(board->GetCellsAtExactRange(center, 2).size(), 12u);
    EXPECT_TRUE(board->GetCellsAtExactRange(center, 0).empty());
    EXPECT_TRUE(board->CellsInSpiralRing(nullptr, 1).empty());
    // A range includes the centre, so radius 1 gives 1 + 6 cells, while the ring calls above leave
    // it out.
    EXPECT_EQ(board->CellsInRange(center, 1).size(), 7u);
}

TEST_F(BoardGridTest, NeighboursAndDistancesOnTheRim) {
    Build(4, 4);
    Cell* corner = board->CellAt(glm::ivec2(0, 0));
    ASSERT_NE(corner, nullptr);
    const auto n = board->Neighbours(corner);
    EXPECT_EQ(n.size(), 2u);  // (1,0) and (0,1) of the layout
    // Distance adds up the absolute differences of all three components, so one step counts as 2.
    // From (0, 0, 0) to (2, -1, -1) it is 2 + 1 + 1 = 4, which is two steps.
    for (Cell* c : n) EXPECT_EQ(Board::Distance(*corner, *c), 2);
    EXPECT_EQ(Board::Distance(*corner, *corner), 0);
    EXPECT_EQ(Board::Distance(CubeIndex(0, 0, 0), CubeIndex(2, -1, -1)), 4);
    EXPECT_TRUE(board->Neighbours(-5, 2, 3).empty()) << "no cell there: no neighbours";
    EXPECT_EQ(board->CellAt(glm::ivec2(9, 9)), nullptr);
    EXPECT_EQ(board->CellAt(0, 0), corner);
}

TEST_F(BoardGridTest, WorldPositionsPutOddColumnsHalfACellFurther) {
    Build(5, 5);
    // Five columns of 1.5 make 7.5, and five rows of about 1.732, the square root of 3, make
    // 8.660254.
    EXPECT_FLOAT_EQ(board->GridWidthSize(), 7.5f);
    EXPECT_FLOAT_EQ(board->GridHeighSize(), 8.660254f);
    // x and y are the first two cube components, not column and row. For (3, 1) the row is 1 + 1 =
    // 2, and z is -3.830127 plus two and a half rows, which is 0.5.
    struct Row {
        int x, y;
        float px, pz;
    } rows[] = {
        {0, 0, -3.25f, -3.830127f},    // column 0, row 0
        {1, 0, -1.75f, -2.9641016f},   // column 1, row 0: half a cell further along z
        {3, 1, 1.25f, 0.5f},           // column 3, row 2
        {-1, 1, -4.75f, -2.9641016f},  // column -1, row 0 (floor division: y = 0 - (-1))
    };
    for (const auto& r : rows) {
        const glm::vec3 p = board->GetWorldPosition(r.x, r.y);
        EXPECT_FLOAT_EQ(p.x, r.px) << r.x << "," << r.y;
        EXPECT_EQ(p.y, 0.0f);
        EXPECT_FLOAT_EQ(p.z, r.pz) << r.x << "," << r.y;
    }
}

TEST_F(BoardGridTest, DestroyedCellsReadAsAbsent) {
    Build(3, 3);
    Cell* cell = board->CellAt(glm::ivec2(1, 1));
    ASSERT_NE(cell, nullptr);
    // Copied while the cell is alive, since `cell` must not be read after the destruction below.
    const CubeIndex index = cell->CubeIndex;
    engine::DestroyImmediate(&cell->gameObject());
    // Both ways of looking a cell up, by cube index and by layout coordinate, must give null
    // rather than the dead cell.
    EXPECT_EQ(board->CellAt(index), nullptr);
    EXPECT_EQ(board->CellAt(glm::ivec2(1, 1)), nullptr);
}

}  // namespace
