/*
 * Checks how a board comes into being: drawn from the level's pools, restored from the saved
 * record, or drawn anew when the record may not or cannot be used. The tests build a board, copy
 * what they need from it, change the record, level or wave, and build again; log lines tell which
 * way was taken. Further tests cover what is saved per cell, the boards of the shipped levels and
 * the walkable surface. The record in the service outlives a destroyed board, so tests reset it
 * when they want a new draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "game/board/Board.h"
#include "game/board/BoardService.h"
#include "game/board/BuildingElement.h"
#include "game/board/CellElement.h"
#include "game/board/HexaFormulas.h"
#include "game/board/PulseElement.h"
#include "game/board/ResourceElement.h"
#include "game/core/ConfigsData.h"
#include "game/economy/WalletService.h"
#include "game/flow/BoardLayoutSO.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/LevelFunnelConfig.h"
#include "game/flow/LevelService.h"
#include "game/flow/RimsPoolsSO.h"
#include "game/input/CameraService.h"
#include "tests/game/board/BoardFixture.h"

using namespace game;
using hexpulse::test::Definition;

namespace {

class BoardGenerationTest : public hexpulse::test::BoardFixture {};

TEST_F(BoardGenerationTest, FreshBoardPlacesTheSourceAndFillsItsRings) {
    Board& board = Build();
    // The grid counts the hole too: 5 x 5 gives 25.
    ASSERT_EQ(board.Grid().size(), 25u);
    ASSERT_EQ(board.PulseSources.size(), 1u);
    Cell* source = board.CellAt(glm::ivec2(2, 2));
    ASSERT_TRUE(source);
    EXPECT_EQ(ElementName(*source), "PulseSource");
    EXPECT_EQ(board.PulseSources[0]->CurrentCell.get(), source);

    // Ring 1: the barracks and the deposit, never side by side; ring 2: both extenders.
    std::vector<Cell*> ring1 = board.GetCellsAtExactRange(source, 1);
    std::vector<Cell*> filled1;
    for (Cell* c : ring1)
        if (c->CellElement) filled1.push_back(c);
    ASSERT_EQ(filled1.size(), 2u);
    // Board::Distance grows by 2 for each step: neighbours are 2 apart, a cell in the second ring
    // is 4 from the source. A value other than 2 therefore means that the two filled cells do not
    // touch.
    EXPECT_NE(Board::Distance(*filled1[0], *filled1[1]), 2)
        << "the second pick is the most isolated";
    // A multiset, since which of the two was placed first depends on the draw, while a doubled
    // name must still fail.
    std::multiset<std::string> names1{ElementName(*filled1[0]), ElementName(*filled1[1])};
    EXPECT_EQ(names1, (std::multiset<std::string>{"Barracks", "GoldDeposit"}));
    int extenders = 0;
    for (Cell* c : board.GetCellsAtExactRange(source, 2))
        extenders += ElementName(*c) == "PulseExtender";
    EXPECT_EQ(extenders, 2);

    // The source and its ring are open; the rest is locked, the ring's outer neighbours explorable.
    for (const auto& [key, ref] : board.Grid()) {
        Cell* c = ref.get();
        const int d = Board::Distance(*c, *source);
        if (c->CellState == CellState::Hole) {
            EXPECT_EQ(c->Coord(), glm::ivec2(0, 0));
            EXPECT_FALSE(c->CellElement);
            continue;
        }
        // A distance of 2 is the ring around the source, so whatever lies past that ring starts
        // locked.
        EXPECT_EQ(c->IsLocked, d > 2) << key;
        EXPECT_EQ(c->CellState, c->CellElement ? CellState::Filled : CellState::Empty) << key;
        if (c->CellElement) {
            // An element on a locked cell is already there but inactive, so the ground can hide it
            // until it is opened.
            EXPECT_EQ(c->CellElement->gameObject().activeSelf(), !c->IsLocked) << key;
        }
    }
    // 4 is two steps from the source: the explorable cells are those just outside the open ring.
    for (const auto& ref : board.UnlockedCellsNeighbours())
        EXPECT_EQ(Board::Distance(*ref, *source), 4);

    // The spawn cell lies one row past the last, in the middle column; it is not on the board.
    Cell* spawn = board.EnemySpawnCell.get();
    ASSERT_TRUE(spawn);
    // Rows run from 0 to 4, so row 5 is the first one past the board. The cell is a hole by state
    // and cannot be found through CellAt.
    EXPECT_EQ(spawn->CubeIndex, CubeIndex::OfLayout(2, 5));
    EXPECT_EQ(spawn->CubeIndex.Row(), 5);
    EXPECT_EQ(spawn->CellState, CellState::Hole);
    EXPECT_EQ(board.CellAt(spawn->CubeIndex), nullptr);

    // The fresh board wrote its record.
    EXPECT_EQ(service->CellSaves.size(), 25u);
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
}

TEST_F(BoardGenerationTest, TheSameSeedDrawsTheSameBoard) {
    // Joins each cell's key and element name, so a board with the same elements on other cells
    // does not compare equal.
    auto names = [](const Board& b) {
        std::vector<std::string> out;
        for (const auto& [key, ref] : b.Grid()) out.push_back(key + ElementName(*ref));
        return out;
    };
    Board& first = Build(99);
    const auto expected = names(first);
    // With the record dropped the second build has nothing to restore and must draw again;
    // otherwise the test could pass by reading the first board back.
    service->ResetBoardSave();
    engine::DestroyImmediate(&first.gameObject());
    EXPECT_EQ(names(Build(99)), expected);
}

TEST_F(BoardGenerationTest, RestoredBoardMatchesTheBoardThatWroteIt) {
    Board& fresh = Build();
    // A copy of the plain values of a cell. It holds no pointers, so it stays usable after the
    // board it was taken from is destroyed.
    struct Seen {
        CubeIndex cube;
        glm::ivec2 coord;
        bool locked;
        CellState state;
        std::string element;
        int level;
        bool operator==(const Seen&) const = default;
    };
    auto seen = [](const Board& b) {
        std::vector<Seen> out;
        for (const auto& [key, ref] : b.Grid()) {
            const Cell& c = *ref;
            // -1 marks a cell whose element is neither a pulse element nor a building, or that has
            // none.
            int lvl = -1;
            if (auto* p = c.CellElement.As<PulseElement>().get()) lvl = p->Level;
            if (auto* bld = c.CellElement.As<BuildingElement>().get()) lvl = bld->Level;
            out.push_back({c.CubeIndex, c.Coord(), c.IsLocked, c.CellState, ElementName(c), lvl});
        }
        return out;
    };
    const auto before = seen(fresh);
    const auto record = service->CellSaves;
    engine::DestroyImmediate(&fresh.gameObject());

    // A wave after the first makes the build use the record.
    level->SetCurrentWaveId(1);
    app.log().Clear();
    // The seed differs from the default 7, so an equal board comes from the record and not from
    // repeating the same draw.
    Board& restored = Build(12345);
    EXPECT_TRUE(app.log().Contains(engine::LogType::Log, "Load from Save"));
    EXPECT_EQ(seen(restored), before);
    EXPECT_EQ(service->CellSaves, record) << "a restore leaves the record alone";
    ASSERT_EQ(restored.PulseSources.size(), 1u);
}

TEST_F(BoardGenerationTest, LevelOneWaveZeroAlwaysBuildsFresh) {
    Build();
    auto record = service->CellSaves;
    // Flips one lock so that the record no longer matches what a draw gives. A restore would leave
    // the altered record as it is; a fresh build writes its own over it, which is what the last
    // check looks for.
    record[3].IsLocked = !record[3].IsLocked;
    service->CellSaves = record;
    level->SetCurrentLevelNo(1);
    level->SetCurrentWaveId(0);
    app.log().Clear();
    Build();
    EXPECT_FALSE(app.log().Contains(engine::LogType::Log, "Load from Save"));
    EXPECT_NE(service->CellSaves, record);
}

// Every case damages one entry in a copy of a good record. The record must then be refused as a
// whole: a warning, no restore, a full new board with one source, and a rewritten record.
TEST_F(BoardGenerationTest, ABrokenRecordIsRefusedAndTheBoardBuiltFresh) {
    Board& fresh = Build();
    const auto good = service->CellSaves;
    engine::DestroyImmediate(&fresh.gameObject());
    // Keeps the build on the path that reads the record; without it the cases would not reach the
    // checks they are about.
    level->SetCurrentWaveId(1);

    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*breakIt)(std::vector<BoardService::CellSaveData>&);
    };
    const Case cases[] = {
        {"a column outside the layout", [](auto& s) { s[4].QCoord = 9; }},
        {"a row outside the layout", [](auto& s) { s[4].RCoord = -7; }},
        {"two entries on one position",
         [](auto& s) { s[5].QCoord = s[6].QCoord, s[5].RCoord = s[6].RCoord; }},
        {"a state that is not a cell state", [](auto& s) { s[2].CellState = 7; }},
        {"a negative state", [](auto& s) { s[2].CellState = -1; }},
    };
    for (const Case& c : cases) {
        auto broken = good;
        c.breakIt(broken);
        service->CellSaves = broken;
        app.log().Clear();
        Board& board = Build();
        EXPECT_TRUE(app.log().Contains(engine::LogType::Warning, "does not fit this level"))
            << c.what;
        EXPECT_FALSE(app.log().Contains(engine::LogType::Log, "Load from Save")) << c.what;
        EXPECT_EQ(board.Grid().size(), 25u) << c.what;
        EXPECT_EQ(service->CellSaves.size(), 25u)
            << c.what << ": the fresh board rewrote the record";
        EXPECT_EQ(board.PulseSources.size(), 1u) << c.what;
        // The board goes before the next case builds its own, so that two boards do not stand in
        // the scene together.
        engine::DestroyImmediate(&board.gameObject());
    }
}

// Puts one element after another on the same cell and reads the entry made for it. The table sets
// the level and stock given to the element against those expected in the save, which differ where
// a kind does not save that value.
TEST_F(BoardGenerationTest, CellSaveTakesEveryFieldFromTheCellAndItsElement) {
    Board& board = Build();
    Cell* cell = board.CellAt(glm::ivec2(4, 4));
    ASSERT_TRUE(cell);
    cell->CellElement = nullptr;
    struct Case {
        const char* definition;
        int level;
        float stock;
        bool locked;
        int savedLevel;
        int savedAmount;
    };
    const Case cases[] = {
        {"PulseSource", 3, 0.0f, false, 0, 0},   // a source saves level 0
        {"PulseExtender", 3, 0.0f, true, 3, 0},  // an extender its level
        {"Barracks", 2, 0.0f, false, 2, 0},      // a building its level
        {"GoldDeposit", 4, 7.9f, false, 0, 7},   // a deposit its stock, rounded down
        {nullptr, 0, 0.0f, true, 0, 0},          // an empty cell
    };
    for (const Case& c : cases) {
        // The object is destroyed as well as taken off the cell, since the cell is used again for
        // the next case.
        if (auto* old = cell->CellElement.get()) engine::DestroyImmediate(&old->gameObject());
        cell->RemoveElement();
        cell->SetLocked(c.locked);
        if (c.definition) {
            auto def = Definition(c.definition);
            auto go = engine::Instantiate(def->ElementPrefab);
            CellElement* e = go->GetComponent<CellElement>();
            e->Initialize(CellObjectElement{def, c.level, {0, 0}});
            // The stock is set straight on the deposit, past the zero stock it was initialized
            // with, to get a fraction: 7.9 must be saved as 7.
            if (auto* deposit = dynamic_cast<ResourceElement*>(e))
                deposit->CurrentResourceAmount = c.stock;
            cell->AssignElement(*e);
        } else {
            // No AssignElement runs for the empty case, so the state has to be set back to Empty
            // by hand.
            cell->CellElement = nullptr;
            cell->SetCellState(CellState::Empty);
        }
        const auto s = service->GetCellSave(*cell);
        EXPECT_EQ(s.QCoord, 4) << c.definition;
        // The record holds hex coordinates, not the layout's row. For column 4, row 4, R is the
        // row less half the column: 4 - 2 = 2.
        EXPECT_EQ(s.RCoord, 2) << c.definition;
        EXPECT_EQ(s.IsLocked, c.locked) << c.definition;
        EXPECT_EQ(s.CellState, c.definition ? 1 : 0) << c.definition;
        EXPECT_EQ(s.CellElement,
                  c.definition ? std::optional<std::string>(c.definition) : std::nullopt);
        EXPECT_EQ(s.Level, c.savedLevel) << c.definition;
        EXPECT_EQ(s.ResourceAmount, c.savedAmount) << c.definition;
    }
}

}  // namespace

namespace {

class ShippedBoardsTest : public hexpulse::test::BoardFixture {};

// Builds the first level of each group of the first funnel and holds it to minimum counts and to
// the camera's view. The order of groups matters, since each board is compared in size with the
// one before.
TEST_F(ShippedBoardsTest, EveryLevelOfTheFunnelBuildsAPlayableBoardThatFitsThePhone) {
    const auto funnel = ConfigsData::LevelFunnel()->LevelFunnels.at(0);
    // A copy, so that appending the looped groups does not alter the loaded configuration.
    std::vector<LevelGroupPrefab> groups = funnel->NonLoopedLevelGroups;
    groups.insert(groups.end(), funnel->LoopedLevelGroups.begin(), funnel->LoopedLevelGroups.end());
    ASSERT_FALSE(groups.empty());
    size_t previousCells = 0;
    for (const LevelGroupPrefab& group : groups) {
        // Build reads levelData, so this assignment is what swaps the small test board for the
        // shipped one.
        levelData = group.Data->LevelsData.at(0);
        ASSERT_TRUE(levelData.BoardLayout) << group.Template;
        const BoardLayoutSO& layout = *levelData.BoardLayout;
        ASSERT_EQ(layout.CellInfoList.size(),
                  static_cast<size_t>(layout.BoardDimension.x * layout.BoardDimension.y))
            << group.Template;
        // The record still describes the previous group's board and must not be offered to this
        // one.
        service->ResetBoardSave();
        app.log().Clear();
        Board& board = Build();
        EXPECT_EQ(app.log().Count(engine::LogType::Error), 0u) << group.Template;
        ASSERT_EQ(board.PulseSources.size(), 1u) << group.Template;
        int open = 0, elements = 0;
        // The limits start far outside in the wrong direction, so the first cell sets all four.
        float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
        for (const auto& [key, ref] : board.Grid()) {
            const Cell& c = *ref;
            if (c.CellState == CellState::Hole) continue;
            // The source's own cell is counted as open, so a minimum of 5 leaves room for four
            // more around it.
            open += !c.IsLocked;
            elements += c.CellElement ? 1 : 0;
            const glm::vec3 p = c.transform().position();
            // The position is a cell's centre; 1.0 to each side and 0.87 in depth are added so
            // that the edges count, not just the centres.
            minX = std::min(minX, p.x - 1.0f), maxX = std::max(maxX, p.x + 1.0f);
            minZ = std::min(minZ, p.z - 0.87f), maxZ = std::max(maxZ, p.z + 0.87f);
        }
        // Room to build next to the source, buildings and deposits to find, rings to explore.
        EXPECT_GE(open, 5) << group.Template;
        EXPECT_GE(elements, 6) << group.Template;
        EXPECT_GE(board.UnlockedCellsNeighbours().size(), 6u) << group.Template;
        // The whole board in a 720 x 1280 view of the layout's camera size, with the spawn cell.
        const float halfHeight = layout.CameraOrthoSize, halfWidth = halfHeight * 720.0f / 1280.0f;
        EXPECT_LE(std::max(-minX, maxX), halfWidth) << group.Template;
        const float spawnZ = board.EnemySpawnCell->transform().position().z;
        EXPECT_LE(std::max({-minZ, maxZ, spawnZ}), halfHeight) << group.Template;
        // Boards grow over the first levels.
        EXPECT_GE(board.Grid().size(), previousCells) << group.Template;
        previousCells = board.Grid().size();
        engine::DestroyImmediate(&board.gameObject());
    }
}

}  // namespace

namespace {

TEST_F(BoardGenerationTest, TheWalkableSurfaceCoversTheGroundAndTheSpawnCellButNoHole) {
    Board& board = Build();
    ASSERT_TRUE(board.NavMeshSurface);
    EXPECT_TRUE(board.NavMeshSurface->hasData());
    // The tiny search radius makes this a test of the point itself. With a wider one, ground
    // beside the hole could answer for it.
    auto walkable = [](glm::vec3 p) {
        engine::NavMeshHit hit;
        return engine::NavMesh::SamplePosition(p, hit, 0.05f, engine::NavMesh::AllAreas);
    };
    const glm::vec3 spawn = board.EnemySpawnCell->transform().position();
    const glm::vec3 source = board.CellAt(glm::ivec2(2, 2))->transform().position();
    // The spawn cell is a hole by state, yet enemies have to start there, so the surface must
    // include it.
    EXPECT_TRUE(walkable(spawn));
    EXPECT_TRUE(walkable(source));
    EXPECT_TRUE(walkable(board.CellAt(glm::ivec2(4, 4))->transform().position()))
        << "locked ground is walkable";
    EXPECT_FALSE(walkable(board.CellAt(glm::ivec2(0, 0))->transform().position()))
        << "a hole is not";
    engine::NavMeshPath path;
    // Being walkable at both ends is not enough; this shows that the spawn cell and the source are
    // joined.
    EXPECT_TRUE(engine::NavMesh::CalculatePath(spawn, source, engine::NavMesh::AllAreas, path));

    // Off the mesh the closest walkable position is the point itself, with an error.
    const glm::vec3 far(100.0f, 0.0f, 100.0f);
    EXPECT_EQ(board.GetClosestWalkablePosition(far), far);
    EXPECT_TRUE(app.log().Contains(engine::LogType::Error,
                                   "GetClosestWalkablePosition: No walkable position found near"));
    // Starts half a unit above the source: the answer has to land on the surface below without
    // drifting sideways.
    const glm::vec3 near = board.GetClosestWalkablePosition(source + glm::vec3(0.0f, 0.5f, 0.0f));
    EXPECT_NEAR(near.x, source.x, 0.2f);
    EXPECT_NEAR(near.z, source.z, 0.2f);
}

}  // namespace
