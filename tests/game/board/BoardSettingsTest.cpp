#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "engine/core/GameObject.h"
#include "game/board/Board.h"
#include "game/board/BoardService.h"
#include "game/board/HexaFormulas.h"
#include "game/flow/BoardConfig.h"
#include "tests/game/GameFixture.h"

using namespace game;

namespace {

TEST(BoardConfigPrices, ExploreAndNodePricesWithTheDefaults) {
    BoardConfig config;
    const std::pair<int, int> explore[] = {{0, 2}, {1, 4}, {2, 5}, {3, 6}, {4, 7}, {5, 8}, {6, 10}};
    for (auto [count, price] : explore) EXPECT_EQ(config.ExploreCost(count), price) << count;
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

TEST_F(BoardServiceTest, TheShippedSettingsCarryTheDefaults) {
    auto config = ConfigsData::Board();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->ExploreCost(1), 4);
    EXPECT_EQ(config->BuyNodeCost(0), 50);
    EXPECT_EQ(config->CellBounceEase, engine::Ease::OutBounce);
    EXPECT_EQ(config->AnimationCurve.length(), 3);
}

TEST_F(BoardServiceTest, CellCostsDrawFromTheRandomRange) {
    std::set<int> empty, filled;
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
        cell.CubeIndex =
            CubeIndex(col, -HexaFormulas::HalfDown(col), -col + HexaFormulas::HalfDown(col));
        board.AddCell(cell);
    }
    service->AssignBoardmanager(&board);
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
    service->CellSaves = {BoardService::CellSaveData{1, 2, true, 0, std::nullopt, 0, 0}};
    engine::DestroyImmediate(&go);
    EXPECT_EQ(service->GetBoard(), nullptr);
    EXPECT_NO_THROW(service->OnUpdate());
    EXPECT_NO_THROW(service->UpdateCellSaves(nullptr, -1, false));
    EXPECT_EQ(service->CellSaves.size(), 1u) << "a rebuild without a board keeps the saved cells";
}

}  // namespace
