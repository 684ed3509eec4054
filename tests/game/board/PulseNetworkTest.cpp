#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/resources/Templates.h"
#include "game/battle/BattleService.h"
#include "game/board/Board.h"
#include "game/board/BoardService.h"
#include "game/board/Cell.h"
#include "game/board/PulseElement.h"
#include "game/core/ConfigsData.h"
#include "game/core/pools/PoolsService.h"
#include "game/economy/CellElementSO.h"
#include "game/economy/WalletService.h"
#include "game/flow/BoardLayoutSO.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/LevelService.h"
#include "game/input/CameraService.h"
#include "game/ui/UIService.h"
#include "tests/game/GameFixture.h"

using namespace game;

namespace {

std::shared_ptr<CellElementSO> Definition(const std::string& name) {
    return ConfigsData::CellElementConfigs()->GetConfig(name);
}

// A 5 x 5 board with sources at the given layout cells and nothing else.
std::shared_ptr<BoardLayoutSO> Layout(std::vector<glm::ivec2> sources) {
    auto layout = std::make_shared<BoardLayoutSO>();
    layout->BoardDimension = {5, 5};
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 5; ++r) {
            CellInfo info;
            info.coordinates = {c, r};
            info.hasGround = true;
            for (auto s : sources)
                if (s == glm::ivec2(c, r)) info.forcedElement = CellObjectElement{Definition("PulseSource"), 1, {0, 0}};
            layout->CellInfoList.push_back(info);
        }
    return layout;
}

class PulseNetworkTest : public hexpulse::test::GameFixture {
protected:
    PulseNetworkTest() {
        Add<WalletService>();
        Add<UIService>();
        Add<PoolsService>();
        flow = &Add<GameFlowService>();
        Add<LevelService>().SetCurrentLevelNo(2);
        service = &Add<BoardService>();
        Add<CameraService>();
        battle = &Add<BattleService>();
    }
    Board& Build(std::vector<glm::ivec2> sources) {
        engine::Random::InitState(5);
        LevelData data;
        data.BoardLayout = Layout(std::move(sources));
        auto go = engine::Instantiate("Board");
        Board* b = go->GetComponent<Board>();
        service->AssignBoardmanager(b);
        b->Initialize(data);
        return *b;
    }
    PulseElement& PlaceExtender(Cell& cell) {
        auto def = Definition("PulseExtender");
        auto go = engine::Instantiate(def->ElementPrefab);
        auto* e = go->GetComponent<PulseElement>();
        e->Initialize(CellObjectElement{def, 1, {0, 0}});
        cell.SetLocked(false);
        cell.AssignElement(*e);
        return *e;
    }
    // Frames with the board driven as its service does.
    void Frames(Board& b, int n) {
        for (int i = 0; i < n; ++i) {
            b.OnUpdate(engine::Time::deltaTime);
            app.Step();
        }
    }
    GameFlowService* flow = nullptr;
    BoardService* service = nullptr;
    BattleService* battle = nullptr;
};

TEST_F(PulseNetworkTest, PreparationPulsesCarryNothingAndTheFirstBattlePulseOpensTheGate) {
    Board& board = Build({{2, 2}});
    ASSERT_EQ(board.PulseSources.size(), 1u);
    EXPECT_EQ(battle->Board(), &board);
    flow->SetState(GameState::Prepare);
    Frames(board, 40);  // the first pulse comes 0.01 s in
    EXPECT_FALSE(battle->FirstPulseAfterBattleStart());
    flow->SetState(GameState::Gameplay);
    const float interval = board.PulseSources[0]->PulseInterval;
    Frames(board, static_cast<int>(interval * 64.0f) + 40);
    EXPECT_TRUE(battle->FirstPulseAfterBattleStart());
    flow->SetState(GameState::Prepare);
    EXPECT_FALSE(battle->FirstPulseAfterBattleStart());
}

TEST_F(PulseNetworkTest, ExtendersNextToTheSourceOrToAConnectedOneAreConnected) {
    Board& board = Build({{2, 2}});
    Cell* source = board.PulseSources[0]->CurrentCell.get();
    ASSERT_NE(source, nullptr);
    Cell* near = board.Neighbours(source)[0];
    PulseElement& first = PlaceExtender(*near);
    Cell* next = nullptr;
    for (Cell* c : board.Neighbours(near))
        if (c != source && board.Distance(*c, *source) > 2) next = c;
    ASSERT_NE(next, nullptr);
    PulseElement& second = PlaceExtender(*next);
    Cell* far = board.CellAt(glm::ivec2(0, 4));
    PulseElement& alone = PlaceExtender(*far);
    board.CheckForNewConnections();
    EXPECT_TRUE(first.IsConnectedToSource());
    EXPECT_TRUE(second.IsConnectedToSource());
    EXPECT_FALSE(alone.IsConnectedToSource());
    EXPECT_EQ(first.PulseInterval, board.PulseSources[0]->PulseInterval);
    const auto found = board.FindAllReachableExtenders(*source);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], &first);
    EXPECT_EQ(found[1], &second);
    // Links: source to first, first to second; the lone extender is not linked.
    board.UpdateLinkVisuals();
    board.UpdateLinkVisuals();  // a second pass reuses the same links
    app.Step();
    ASSERT_TRUE(board.linkVisualsParent);
    EXPECT_EQ(board.linkVisualsParent->childCount(), 2u);
}

TEST_F(PulseNetworkTest, TheLevelIsLostOnlyWhenTheLastSourceFalls) {
    Board& board = Build({{1, 1}, {3, 3}});
    ASSERT_EQ(board.PulseSources.size(), 2u);
    flow->SetState(GameState::Gameplay);
    engine::LogCapture log;
    PulseElement& a = *board.PulseSources[0];
    PulseElement& b = *board.PulseSources[1];
    EXPECT_EQ(battle->FindEnemySource(1), &a);
    const int hp = a.GetHealth()->MaxHealth();
    EXPECT_EQ(a.ApplyDamage(DamageData(hp + 50, {}, nullptr)), static_cast<float>(hp));
    EXPECT_TRUE(a.IsDead());
    EXPECT_FALSE(log.Contains(engine::LogType::Log, "LoseGame"));
    EXPECT_EQ(board.DestroyedPulseSourceCount(), 1);
    EXPECT_EQ(battle->FindEnemySource(1), &b);  // the enemy turns to the source still standing
    b.ApplyDamage(DamageData(10000, {}, nullptr));
    EXPECT_EQ(board.DestroyedPulseSourceCount(), 2);
    bool lost = false;
    for (const auto& line : log.Lines()) lost = lost || line.message.find("LoseGame") != std::string::npos;
    EXPECT_TRUE(lost);
}

TEST_F(PulseNetworkTest, PulsesStillRunningWhenTheBoardIsTornDownEndQuietly) {
    Board& board = Build({{2, 2}});
    Cell* source = board.PulseSources[0]->CurrentCell.get();
    for (Cell* c : board.Neighbours(source)) PlaceExtender(*c);
    board.CheckForNewConnections();
    flow->SetState(GameState::Gameplay);
    Frames(board, 40);  // the source has pulsed; bounces and rings are waiting
    EXPECT_TRUE(battle->FirstPulseAfterBattleStart());
    engine::Destroy(&board.gameObject());
    app.Step();
    EXPECT_EQ(battle->Board(), nullptr);
    EXPECT_FALSE(battle->FirstPulseAfterBattleStart());
    engine::LogCapture log;
    app.Step(120);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

}  // namespace
