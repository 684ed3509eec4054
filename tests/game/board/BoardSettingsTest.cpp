/*
 * Checks the board's price formulas, the repair of saved numbers at load, the random range of cell
 * costs, and the list of cell saves that the service keeps. The first test works on a BoardConfig
 * made in place; the others run with a BoardService added to the game fixture. Saved data goes
 * through the real file, written from a forged record and loaded back into the service. The
 * service rebuilds its list from whichever board was last assigned, so the later tests assign one
 * first.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/board/Board.h"
#include "game/board/BoardService.h"
#include "game/board/HexaFormulas.h"
#include "game/flow/BoardConfig.h"
#include "tests/game/ForgedRecord.h"
#include "tests/game/GameFixture.h"

using namespace game;

namespace {

TEST(BoardConfigPrices, ExploreAndNodePricesWithTheDefaults) {
    BoardConfig config;
    const std::pair<int, int> explore[] = {{0, 2}, {1, 4}, {2, 5}, {3, 6}, {4, 7}, {5, 8}, {6, 10}};
    for (auto [count, price] : explore) EXPECT_EQ(config.ExploreCost(count), price) << count;
    // The first three prices follow 50 + 25 x count, so a count of 2 costs 100. For the largest
    // count that sum would not fit in an int, and the price has to stop at the maximum instead of
    // wrapping to a negative number.
    const std::pair<int, int> nodes[] = {
        {0, 50},
        {1, 75},
        {2, 100},
        {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}};
    for (auto [count, price] : nodes) EXPECT_EQ(config.BuyNodeCost(count), price) << count;
}

class BoardServiceTest : public hexpulse::test::GameFixture {
protected:
    BoardServiceTest() { service = &Add<BoardService>(); }
    BoardService* service = nullptr;
};

TEST_F(BoardServiceTest, HostileSavedNumbersAreRepairedAtLoad) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    using Save = BoardService::CellSaveData;
    // A valid cell that goes first in each forged list. It must come through unchanged, while the
    // second entry carries the values under test.
    const Save good{1, 0, false, 1, std::string("Barracks"), 2, 7};
    // Numbers that can be mended are clamped: negatives become 0, and a count or level of kMax
    // becomes kMax - 1, which can still be raised by one without overflow. An impossible position
    // or cell state drops the whole record instead.
    const struct {
        const char* what;
        int32_t nodes;
        Save cell;
        int wantNodes;
        bool kept;  // false: the record is dropped and a new board will be built
        // Left out in the rows that are dropped, where they become zero and are not read.
        int wantLevel, wantAmount;
    } cases[] = {
        {"as the game writes it", 3, good, 3, true, 2, 7},
        {"negative count and level", -1, {1, 0, false, 1, "Barracks", -4, 7}, 0, true, 0, 7},
        {"a count and a level nothing can raise",
         kMax,
         {1, 0, false, 1, "Barracks", kMax, 0},
         kMax - 1,
         true,
         kMax - 1,
         0},
        {"a negative deposit", 0, {1, 0, false, 1, "Gold", 0, -3}, 0, true, 0, 0},
        {"more units than a float counts",
         0,
         {1, 0, false, 1, "Gold", 0, kMax},
         0,
         true,
         0,
         BoardService::kMaxSavedResourceAmount},
        {"a column far off the board", 0, {kMax, 0, false, 1, std::nullopt, 0, 0}, 0, false},
        {"a row far off the board", 0, {0, kMin, false, 1, std::nullopt, 0, 0}, 0, false},
        {"not a cell state", 0, {0, 0, false, 7, std::nullopt, 0, 0}, 0, false},
        {"a negative cell state", 0, {0, 0, false, -1, std::nullopt, 0, 0}, 0, false},
    };
    for (const auto& c : cases) {
        // Registered under the service's own record name, so what WriteSave stores here is what
        // the service reads in LoadSave.
        hexpulse::test::ForgedRecord forged("BoardService");
        forged.Set<int32_t>("NodePurchasedCount", c.nodes)
            .Set("CellSaves", std::vector<Save>{good, c.cell})
            .RegisterSaveable();
        WriteSave();
        // Capturing starts after the write, and anew for each case, so the warning can only come
        // from this load.
        engine::LogCapture log;
        LoadSave();
        EXPECT_EQ(service->NodePurchasedCount, c.wantNodes) << c.what;
        // A warning is expected exactly when something was out of range. The first case has the
        // good cell and a count of 3 that stays 3, so it must load silently.
        EXPECT_EQ(log.Contains(engine::LogType::Warning, "of BoardService is out of range"),
                  c.cell != good || c.nodes != c.wantNodes)
            << c.what;
        if (!c.kept) {
            EXPECT_FALSE(service->HasSave()) << c.what;
            continue;
        }
        // An assertion rather than an expectation, because the lines below index both entries.
        ASSERT_EQ(service->CellSaves.size(), 2u) << c.what;
        EXPECT_EQ(service->CellSaves[0], good) << c.what;
        EXPECT_EQ(service->CellSaves[1].Level, c.wantLevel) << c.what;
        EXPECT_EQ(service->CellSaves[1].ResourceAmount, c.wantAmount) << c.what;
    }
}

TEST_F(BoardServiceTest, TheShippedSettingsCarryTheDefaults) {
    auto config = ConfigsData::Board();
    ASSERT_TRUE(config);
    // The same prices that the default-constructed config gives in the first test.
    EXPECT_EQ(config->ExploreCost(1), 4);
    EXPECT_EQ(config->BuyNodeCost(0), 50);
    EXPECT_EQ(config->CellBounceEase, engine::Ease::OutBounce);
    EXPECT_EQ(config->AnimationCurve.length(), 3);
}

TEST_F(BoardServiceTest, CellCostsDrawFromTheRandomRange) {
    std::set<int> empty, filled;
    // Comparing whole sets demands both that no value falls outside the range and that each value
    // inside it turns up. If the three are equally likely, 200 draws miss a given one with a
    // chance of (2/3)^200.
    for (int i = 0; i < 200; ++i) {
        empty.insert(HexaFormulas::EmptyCellCost(4));
        filled.insert(HexaFormulas::FilledCellCost(4));
    }
    EXPECT_EQ(empty, (std::set<int>{7, 8, 9}));
    EXPECT_EQ(filled, (std::set<int>{15, 16, 17}));
}

TEST_F(BoardServiceTest, RecordRebuildPatchAndReset) {
    EXPECT_FALSE(service->HasSave());
    auto& go = engine::GameObject::Create("Board");
    auto& board = go.AddComponent<Board>();
    for (int col = 0; col < 3; ++col) {
        auto& cell = engine::GameObject::Create("Cell", &go.transform()).AddComponent<Cell>();
        // The cube index of row 0 in this column. For column 2 half the column is 1, which gives
        // (2, -1, -1), the -1 expected as RCoord below.
        cell.CubeIndex =
            CubeIndex(col, -HexaFormulas::HalfDown(col), -col + HexaFormulas::HalfDown(col));
        board.AddCell(cell);
    }
    service->AssignBoardmanager(&board);
    // A null cell with index -1 asks for the whole list to be rebuilt from the board; the last
    // argument decides whether the save file is written.
    service->UpdateCellSaves(nullptr, -1, false);
    ASSERT_EQ(service->CellSaves.size(), 3u);
    EXPECT_EQ(service->CellSaves[2].QCoord, 2);
    EXPECT_EQ(service->CellSaves[2].RCoord, -1);
    EXPECT_FALSE(std::filesystem::exists(SaveFile())) << "no write unless asked";

    service->UpdateCellSaves(board.CellAt(CubeIndex(0, 0, 0)), 7,
                             true);  // outside the list: no change, still writes
    EXPECT_EQ(service->CellSaves.size(), 3u);
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
    EXPECT_TRUE(app.log().Contains(engine::LogType::Log, "UpdateCellSaves"));

    service->NodePurchasedCount = 4;
    service->ResetBoardSave();
    EXPECT_EQ(service->NodePurchasedCount, 0);
    EXPECT_FALSE(service->HasSave());
}

TEST_F(BoardServiceTest, ADestroyedBoardIsNeverTouched) {
    auto& go = engine::GameObject::Create("Board");
    service->AssignBoardmanager(&go.AddComponent<Board>());
    EXPECT_NE(service->GetBoard(), nullptr);
    // Set by hand so that a rebuild which emptied the list would be noticed at the end.
    service->CellSaves = {BoardService::CellSaveData{1, 2, true, 0, std::nullopt, 0, 0}};
    engine::DestroyImmediate(&go);
    EXPECT_EQ(service->GetBoard(), nullptr);
    EXPECT_NO_THROW(service->OnUpdate());
    EXPECT_NO_THROW(service->UpdateCellSaves(nullptr, -1, false));
    EXPECT_EQ(service->CellSaves.size(), 1u) << "a rebuild without a board keeps the saved cells";
}

}  // namespace
