/*
 * Tests the network of pulse sources and extenders on a small 5 x 5 board: which nodes connect,
 * when a pulse reaches them, how nodes merge and what happens when sources fall or the board goes
 * away. The fixture registers the services, Build makes a board from a layout and PlaceExtender
 * adds nodes to it. Tests that depend on connections call CheckForNewConnections after placing,
 * then set the game state and run frames. Arrival times are read from the board's TriggeredPulse
 * list and counted in frames of 1/64 second.
 */
#include <algorithm>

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
#include "game/board/HexaFormulas.h"
#include "game/board/PulseElement.h"
#include "game/core/ConfigsData.h"
#include "game/core/pools/PoolsService.h"
#include "game/economy/CellElementSO.h"
#include "game/economy/WalletService.h"
#include "game/flow/BoardConfig.h"
#include "game/flow/BoardLayoutSO.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/LevelService.h"
#include "game/flow/SequenceService.h"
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
            // Coordinates are column and row, so {2, 2} puts a source on the middle cell. A cell
            // not named in the list keeps its default forcedElement.
            for (auto s : sources)
                if (s == glm::ivec2(c, r))
                    info.forcedElement = CellObjectElement{Definition("PulseSource"), 1, {0, 0}};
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
        // Seeded before the board is made, so whatever it draws from engine::Random repeats from
        // run to run.
        engine::Random::InitState(5);
        LevelData data;
        data.BoardLayout = Layout(std::move(sources));
        auto go = engine::Instantiate("Board");
        Board* b = go->GetComponent<Board>();
        service->AssignBoardmanager(b);
        b->Initialize(data);
        return *b;
    }
    // Puts an extender on a cell, unlocking the cell first. Initialize runs before AssignElement,
    // so the node already has its definition and level when the cell takes it. Connections are not
    // refreshed here; a test that relies on them must call CheckForNewConnections after its last
    // placement.
    PulseElement& PlaceExtender(Cell& cell, int level = 1) {
        auto def = Definition("PulseExtender");
        auto go = engine::Instantiate(def->ElementPrefab);
        auto* e = go->GetComponent<PulseElement>();
        e->Initialize(CellObjectElement{def, level, {0, 0}});
        cell.SetLocked(false);
        cell.AssignElement(*e);
        return *e;
    }
    // Frames with the board driven as its service does.
    void Frames(Board& b, int n) {
        // The board is updated before the app steps, so work the step does is seen by the board on
        // the next pass. With 64 frames to the second, 40 frames are 0.625 s.
        for (int i = 0; i < n; ++i) {
            b.OnUpdate(engine::Time::deltaTime);
            app.Step();
        }
    }
    // Plain pointers to services that Add returned by reference; the tests use them but do not
    // delete them.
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
    // One whole interval plus 40 frames, so a pulse falls into the battle wherever the countdown
    // stood when the state changed.
    Frames(board, static_cast<int>(interval * 64.0f) + 40);
    EXPECT_TRUE(battle->FirstPulseAfterBattleStart());
    flow->SetState(GameState::Prepare);
    // No frame runs after the state change: the gate has to close inside SetState itself.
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
    // A corner cell, away from both linked extenders, for the node that must stay unconnected.
    Cell* far = board.CellAt(glm::ivec2(0, 4));
    PulseElement& alone = PlaceExtender(*far);
    board.CheckForNewConnections();
    EXPECT_TRUE(first.IsConnectedToSource());
    EXPECT_TRUE(second.IsConnectedToSource());
    EXPECT_FALSE(alone.IsConnectedToSource());
    // A connected extender takes over the interval of its source.
    EXPECT_EQ(first.PulseInterval, board.PulseSources[0]->PulseInterval);
    const auto found = board.FindAllReachableExtenders(*source);
    ASSERT_EQ(found.size(), 2u);
    // The order matters as well as the content: the node beside the source comes before the one
    // behind it, and the source is not in its own result.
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
    // Counts the lose sequences the flow is asked to run; none is needed beyond that.
    Add<SequenceService>();
    int loses = 0;
    flow->SetSequenceFactory(FlowSequence::LoseGame, [&] {
        ++loses;
        return std::shared_ptr<GameSequence>();
    });
    PulseElement& a = *board.PulseSources[0];
    PulseElement& b = *board.PulseSources[1];
    EXPECT_EQ(battle->FindEnemySource(1), &a);
    const int hp = a.GetHealth()->MaxHealth();
    // The answer is the health really taken, not the damage asked for: with hp + 50 dealt, the
    // surplus 50 is left out and hp comes back.
    EXPECT_EQ(a.ApplyDamage(DamageData(hp + 50, {}, nullptr)), static_cast<float>(hp));
    EXPECT_TRUE(a.IsDead());
    // One of two sources is down, so the count of destroyed sources moves to 1 but the level goes
    // on.
    EXPECT_EQ(loses, 0);
    EXPECT_FALSE(flow->HasAnyLevelEnded);
    EXPECT_EQ(board.DestroyedPulseSourceCount(), 1);
    EXPECT_EQ(battle->FindEnemySource(1), &a);  // the enemy's base stays source 0
    b.ApplyDamage(DamageData(10000, {}, nullptr));
    EXPECT_EQ(board.DestroyedPulseSourceCount(), 2);
    EXPECT_EQ(loses, 1);
    EXPECT_TRUE(flow->HasAnyLevelEnded);
}

TEST_F(PulseNetworkTest, PulsesStillRunningWhenTheBoardIsTornDownEndQuietly) {
    Board& board = Build({{2, 2}});
    Cell* source = board.PulseSources[0]->CurrentCell.get();
    // Filling the whole ring gives the pulse many nodes to pass through, so there is plenty of
    // delayed work pending when the board is destroyed.
    for (Cell* c : board.Neighbours(source)) PlaceExtender(*c);
    board.CheckForNewConnections();
    flow->SetState(GameState::Gameplay);
    Frames(board, 40);  // the source has pulsed; bounces and rings are waiting
    EXPECT_TRUE(battle->FirstPulseAfterBattleStart());
    engine::Destroy(&board.gameObject());
    // Destroy takes effect during the step, so the battle service is looked at after it.
    app.Step();
    EXPECT_EQ(battle->Board(), nullptr);
    EXPECT_FALSE(battle->FirstPulseAfterBattleStart());
    // Starts after the teardown step, so it records what the leftover pulses log during the
    // following 120 frames, nearly two seconds and well past a half-second bounce.
    engine::LogCapture log;
    app.Step(120);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

// The neighbour of `cell` in direction `d` of the fixed direction order.
Cell* Toward(Board& board, const Cell& cell, int d) {
    // Steps one cell by adding cube coordinates. Callers dereference the result, so the cell must
    // exist; around the middle cell {2, 2} of the 5 x 5 board it does in each of the six
    // directions.
    return board.CellAt(cell.CubeIndex + HexaFormulas::CubeDirections()[static_cast<size_t>(d)]);
}

bool Adjacent(Board& board, const Cell& a, const Cell& b) {
    for (Cell* n : board.Neighbours(&a))
        if (n == &b) return true;
    return false;
}

// Frame numbers at which each node took the pulse (joined the cycle's triggered list), in order.
struct Arrivals {
    // The two lists run in parallel: nodes[i] arrived at frames[i].
    std::vector<PulseElement*> nodes;
    std::vector<int> frames;
};

TEST_F(PulseNetworkTest, ASourceRingIsReachedInReverseRingOrderOneTriggerDelayApart) {
    Board& board = Build({{2, 2}});
    Cell& source = *board.PulseSources[0]->CurrentCell;
    std::vector<PulseElement*> byDirection(6);
    // Indexed by direction, so the expected order below can be written as direction numbers.
    for (int d = 0; d < 6; ++d)
        byDirection[static_cast<size_t>(d)] = &PlaceExtender(*Toward(board, source, d));
    board.CheckForNewConnections();
    flow->SetState(GameState::Gameplay);
    Arrivals seen;
    for (int f = 0; f < 50; ++f) {
        Frames(board, 1);
        // Resumes where the record ends, so an entry is noted once, with the frame in which it
        // first appeared. This relies on the triggered list not being cleared while the loop runs.
        for (size_t i = seen.nodes.size(); i < board.TriggeredPulse().size(); ++i) {
            seen.nodes.push_back(board.TriggeredPulse()[i].get());
            seen.frames.push_back(f);
        }
    }
    // The neighbours go 2, 1, 0, 5, 4 and last 3; each ring member fires into the others' rings
    // too, but a node takes one pulse per cycle.
    const int order[] = {2, 1, 0, 5, 4, 3};
    ASSERT_EQ(seen.nodes.size(), 6u);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(seen.nodes[i], byDirection[static_cast<size_t>(order[i])]) << i;
    // The source's bounce waits half a second before its ring; then one trigger delay (shorter
    // than a frame) after each unlocked cell but the last.
    EXPECT_NEAR(seen.frames[0] / 64.0, 0.5, 1.0 / 64.0);
    for (size_t i = 1; i < 6; ++i) EXPECT_EQ(seen.frames[i] - seen.frames[i - 1], 1) << i;
}

TEST_F(PulseNetworkTest, APulseFloodsAChainOfExtendersHalfASecondPerLink) {
    Board& board = Build({{0, 2}});
    Cell* cell = board.PulseSources[0]->CurrentCell.get();
    // A chain leading away from the source, each link the next one's only pulse node nearby
    // besides its predecessor.
    std::vector<PulseElement*> chain;
    for (int i = 0; i < 4; ++i) {
        Cell* next = nullptr;
        for (Cell* n : board.Neighbours(cell)) {
            // Each link must raise cube x, so the chain cannot turn back toward the source.
            if (n->CubeIndex.x <= cell->CubeIndex.x) continue;
            bool free = !n->CellElement;
            // Stops one short of the end: the last link is the predecessor, which the new cell has
            // to touch. Touching an earlier link would give the pulse a shortcut and spoil the
            // measured gaps.
            for (size_t k = 0; k + 1 < chain.size(); ++k)
                free = free && !Adjacent(board, *n, *chain[k]->CurrentCell);
            // The first link has to lie beside the source, so this test applies from the second
            // link on.
            free = free &&
                   (chain.empty() || !Adjacent(board, *n, *board.PulseSources[0]->CurrentCell));
            if (free) next = n;
        }
        if (!next) break;
        chain.push_back(&PlaceExtender(*next));
        cell = next;
    }
    // The search stops early when no cell qualifies; the checks below need the full chain.
    ASSERT_EQ(chain.size(), 4u);
    board.CheckForNewConnections();
    for (PulseElement* e : chain) EXPECT_TRUE(e->IsConnectedToSource());
    flow->SetState(GameState::Gameplay);
    Arrivals seen;
    for (int f = 0; f < 200; ++f) {
        Frames(board, 1);
        for (size_t i = seen.nodes.size(); i < board.TriggeredPulse().size(); ++i) {
            seen.nodes.push_back(board.TriggeredPulse()[i].get());
            seen.frames.push_back(f);
        }
    }
    // Comparing whole lists shows the order and also that no node was noted twice.
    ASSERT_EQ(seen.nodes, chain);
    // Each link bounces, waits half a second, then walks its ring: at most five trigger delays
    // (a frame each here) before the next link.
    for (size_t i = 1; i < chain.size(); ++i) {
        const int gap = seen.frames[i] - seen.frames[i - 1];
        // The half-second wait is 32 frames. Five ring steps of a frame each and one frame to
        // spare give the upper bound of 38.
        EXPECT_GE(gap, 32) << i;
        EXPECT_LE(gap, 32 + 6) << i;
    }
}

TEST_F(PulseNetworkTest, ASourcePulsesEveryIntervalLessTheBounceAndPlusTheNeighbourDelay) {
    Board& board = Build({{2, 2}});
    PulseElement& source = *board.PulseSources[0];
    auto config = ConfigsData::Board();
    ASSERT_TRUE(config);
    flow->SetState(GameState::Prepare);
    std::vector<int> pulses;
    // Read before the loop, so a countdown that runs out in frame 0 is still seen as a crossing.
    float before = source.TimeToNextPulse();
    for (int f = 0; f < 64 * 8; ++f) {
        Frames(board, 1);
        const float now = source.TimeToNextPulse();
        // Counts the moment the countdown passes from above zero to zero or below. If it then
        // stays there for some frames, before is no longer positive and the same pulse is not
        // counted again.
        if (before > 0.0f && now <= 0.0f) pulses.push_back(f);
        before = now;
    }
    // The first pulse comes with the first update (0.01 s is less than a frame).
    ASSERT_GE(pulses.size(), 3u);
    EXPECT_EQ(pulses[0], 0);
    const double period =
        source.PulseInterval - config->PulseBounceDuration + config->NeighbourPulseDelay;
    // Pulses are seen at whole frames, so a gap may be off by one frame; the extra 1e-6 absorbs
    // rounding in the division.
    for (size_t i = 1; i < pulses.size(); ++i)
        EXPECT_NEAR((pulses[i] - pulses[i - 1]) / 64.0, period, 1.0 / 64.0 + 1e-6) << i;
}

TEST_F(PulseNetworkTest, OnlyNodesOfOneLevelMergeAndOnlyWhenTheWalletHoldsThePrice) {
    // The first three numbers set up a merge of other into node; the rest is what node and the
    // wallet must show afterwards, whether or not the merge happens.
    struct Case {
        int level, otherLevel, gold;
        bool merges;
        int levelAfter, energyAfter, goldAfter;
    };
    // Extender rows: energy 1, 2, 3, 4; merging up from levels 1, 2, 3 costs 30, 60, 120 gold.
    const Case cases[] = {
        {1, 1, 30, true, 2, 2, 0},       {2, 2, 100, true, 3, 3, 40},
        {3, 3, 120, true, 4, 4, 0},      {2, 2, 59, false, 2, 2, 59},
        {1, 2, 1000, false, 1, 1, 1000}, {4, 4, 1000, false, 4, 4, 1000},
    };
    Board& board = Build({{2, 2}});
    Cell& source = *board.PulseSources[0]->CurrentCell;
    auto& wallet = Service::Wallet();
    // Taking {2, 2, 100}: the price at level 2 is 60, so 40 gold stays and the node reaches level
    // 3 with energy 3. With 59 gold it is one short and nothing changes. The last two rows have
    // gold enough but fail on unequal levels and on the top level.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << "+" << c.otherLevel << " with " << c.gold);
        Cell& a = *Toward(board, source, 0);
        Cell& b = *Toward(board, source, 3);
        PulseElement& node = PlaceExtender(a, c.level);
        PulseElement& other = PlaceExtender(b, c.otherLevel);
        // Adds the difference, which sets the balance to exactly c.gold whatever the previous case
        // left: after the second case it is 40, so the third adds 80 to get 120.
        wallet.Add(CurrencyType::Gold, c.gold - wallet.GetAmountOf(CurrencyType::Gold));
        // Depends on the node's level and the wallet, not on a partner, so it is true for 1+2 with
        // 1000 gold although that merge is refused.
        EXPECT_EQ(node.CanUpgrade(), c.level < 4 && c.gold >= node.UpgradeCost);
        // A tap never opens an upgrade panel on a node: the element's own flag stays false.
        EXPECT_FALSE(static_cast<CellElement&>(node).CanUpgrade);
        EXPECT_EQ(node.UpgradePulseNode(other), c.merges);
        // A node must not absorb itself. The checks below would also notice if this call had cost
        // gold or raised the level.
        EXPECT_FALSE(node.UpgradePulseNode(node));
        EXPECT_EQ(node.Level, c.levelAfter);
        EXPECT_EQ(node.EnergyAmount, c.energyAfter);
        EXPECT_EQ(wallet.GetAmountOf(CurrencyType::Gold), c.goldAfter);
        // Prices are listed from level 1, hence the minus one; at level 4 there is nothing more to
        // buy and the cost is 0.
        EXPECT_EQ(node.UpgradeCost,
                  (std::vector<int>{30, 60, 120, 0})[static_cast<size_t>(c.levelAfter - 1)]);
        // The absorbed node leaves its cell and goes inactive; a refused one stays as it was.
        EXPECT_EQ(b.CellElement.get() == &other, !c.merges);
        EXPECT_EQ(other.gameObject().activeSelf(), !c.merges);
        engine::Destroy(&node.gameObject());
        engine::Destroy(&other.gameObject());
        a.RemoveElement();
        // After a merge the cell is already empty, so it is cleared only if the refused node is
        // still there. The step then lets the destruction finish before the next case uses the
        // same two cells.
        if (b.CellElement.get() == &other) b.RemoveElement();
        app.Step();
    }
}

TEST_F(PulseNetworkTest, ANodeMergedAwayMidBounceSendsNoPulseFromItsOldCell) {
    Board& board = Build({{2, 2}});
    const Cell& source = *board.PulseSources[0]->CurrentCell;
    PulseElement& target = PlaceExtender(*board.CellAt(glm::ivec2(4, 4)));
    // The unmerged round is the control: it proves that the pulse does reach the neighbour, so its
    // absence in the merged round means something.
    for (bool merged : {false, true}) {
        SCOPED_TRACE(merged ? "merged away" : "still on its cell");
        // A bouncing node and a neighbour of its cell that no other node reaches.
        Cell& cell = *board.CellAt(glm::ivec2(merged ? 0 : 4, 0));
        PulseElement& bouncing = PlaceExtender(cell);
        PulseElement* neighbour = nullptr;
        for (Cell* n : board.Neighbours(&cell))
            if (!neighbour && board.Distance(*n, source) > 2 &&
                !Adjacent(board, *n, *target.CurrentCell))
                neighbour = &PlaceExtender(*n);
        ASSERT_NE(neighbour, nullptr);
        // Starts the bounce directly instead of waiting for a source; the board's OnUpdate is not
        // called in this test.
        bouncing.PulseListner(0);
        if (merged) {
            Service::Wallet().Add(CurrencyType::Gold, target.UpgradeCost);
            // No frame has run since the bounce began, so the node is absorbed while its pulse is
            // still pending.
            ASSERT_TRUE(target.UpgradePulseNode(bouncing));
            EXPECT_EQ(bouncing.CurrentCell.get(), nullptr);
        }
        // Two seconds, four times the half-second bounce wait, so a pulse that is going to be sent
        // has been sent by then.
        app.Step(2 * 64);
        const auto& taken = board.TriggeredPulse();
        const bool reached = std::any_of(taken.begin(), taken.end(),
                                         [&](const auto& r) { return r.get() == neighbour; });
        EXPECT_EQ(reached, !merged);
    }
}

}  // namespace
