/*
 * Plays the board as a finger would and checks the outcome on the cells, in the wallet and in the
 * saved records. The fixture builds one board in the Prepare state with no gold, and the tests
 * place elements around the source, then drag, tap or buy. Drags depend on time, since a touch
 * lifts an element only after the drag delay, and on state, since a starting battle ends them. The
 * last test builds a second board, because the pools its hidden contents come from must be in the
 * level data before building.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "game/board/BuildingElement.h"
#include "game/board/HexaFormulas.h"
#include "game/board/PulseElement.h"
#include "game/board/ResourceElement.h"
#include "game/flow/RimsPoolsSO.h"
#include "tests/game/board/BoardPlayFixture.h"

using namespace game;

namespace {

// The members are public because the case lambdas reach them through a BoardInputTest&, which C++
// forbids for protected members inside the derived class that TEST_F makes.
class BoardInputTest : public hexpulse::test::BoardPlayFixture {
public:
    BoardInputTest() {
        Build();
        flow->SetState(GameState::Prepare);
        ring = Ring();
        SetGold(0);
    }
    // Spends the whole balance before adding, so the wallet ends at exactly amount whatever came
    // before: with 940 left over, SetGold(0) gives 0.
    void SetGold(int amount) {
        wallet->TrySpend(CurrencyType::Gold, wallet->GetAmountOf(CurrencyType::Gold));
        wallet->Add(CurrencyType::Gold, amount);
    }
    // An empty cell and an element without data both give an empty name. SavedOn does the same for
    // a record without an element, so one expected string serves the board and the record.
    static std::string NameOn(const Cell& c) {
        const CellElement* e = c.CellElement.get();
        return e && e->ElementData ? e->ElementData->name : "";
    }
    // CellIndex is the cell's position in CellSaves; at() throws on an index out of range instead
    // of reading past the end.
    std::string SavedOn(const Cell& c) const {
        return boards->CellSaves.at(static_cast<size_t>(c.CellIndex)).CellElement.value_or("");
    }
    // Raw pointers into the board the constructor built. A test that destroys that board must not
    // use them until it has filled the list again.
    std::vector<Cell*> ring;
};

// Every row runs on the same board: clear the two cells, set them up, drag ring[0] to the target,
// then compare. Gold decides between merge and swap for equal levels, so those two rows differ
// only in their balance.
TEST_F(BoardInputTest, DropsMoveMergeSwapOrReturn) {
    struct Case {
        const char* name;
        int gold;
        std::function<void(BoardInputTest&)> setup;  // elements on ring[0] (dragged) and ring[1]
        std::function<const Cell*(BoardInputTest&)> target;
        std::string onFirst, onSecond;
        int levelOnSecond;  // -1: not a node
        bool dragged;       // OnElementDragged raised
    };
    // The levels are captured by value because the returned lambda runs long after this call has
    // ended.
    auto twoNodes = [](int a, int b) {
        return [a, b](BoardInputTest& t) {
            t.Place(*t.ring[0], Element("PulseExtender", a));
            t.Place(*t.ring[1], Element("PulseExtender", b));
        };
    };
    auto second = [](BoardInputTest& t) -> const Cell* { return t.ring[1]; };
    const Case cases[] = {
        {"move to an empty cell", 0,
         [](BoardInputTest& t) { t.Place(*t.ring[0], Element("Barracks")); }, second, "",
         "Barracks", -1, true},
        {"merge equal levels with the price", 1000, twoNodes(2, 2), second, "", "PulseExtender", 3,
         true},
        {"swap equal levels without the price", 0, twoNodes(2, 2), second, "PulseExtender",
         "PulseExtender", 2, false},
        {"swap different levels", 1000, twoNodes(2, 1), second, "PulseExtender", "PulseExtender", 2,
         false},
        {"return from a building", 1000,
         [](BoardInputTest& t) {
             t.Place(*t.ring[0], Element("PulseExtender", 1));
             t.Place(*t.ring[1], Element("Barracks"));
         },
         second, "PulseExtender", "Barracks", -1, false},
        {"return from the source", 0,
         [](BoardInputTest& t) {
             t.Place(*t.ring[0], Element("GoldDeposit", 0, {3, 3}));
         },
         [](BoardInputTest& t) -> const Cell* { return &t.SourceCell(); }, "GoldDeposit", "", -1,
         false},
        {"return from a locked cell", 0,
         [](BoardInputTest& t) { t.Place(*t.ring[0], Element("Barracks")); },
         [](BoardInputTest& t) -> const Cell* { return t.LockedCell(); }, "Barracks", "", -1,
         false},
        {"return from off the board", 0,
         [](BoardInputTest& t) { t.Place(*t.ring[0], Element("Barracks")); },
         [](BoardInputTest&) -> const Cell* { return nullptr; }, "Barracks", "", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (Cell* cell : {ring[0], ring[1]})
            if (CellElement* e = cell->CellElement.get()) {
                // The element is detached before its object is destroyed, so the cell keeps no
                // link to it; e was read first and still names it.
                cell->RemoveElement();
                engine::DestroyImmediate(&e->gameObject());
            }
        c.setup(*this);
        // The records are refreshed after the setup, because a drag that returns its element is
        // still expected to find both names in them at the end.
        boards->UpdateCellSaves(nullptr, -1, false);
        SetGold(c.gold);
        const int goldBefore = wallet->GetAmountOf(CurrencyType::Gold);
        CellElement* first = ring[0]->CellElement.get();
        CellElement* raised = nullptr;
        // The handler writes to a local of this round, so it is registered under an owner and
        // removed right after the drag. Left in place, it would write to a dead variable in the
        // next round.
        board->OnElementDragged.Add([&](CellElement* e) { raised = e; }, this);
        const Cell* target = c.target(*this);
        // A null target stands for a release off the board, far outside the screen.
        Drag(*ring[0], target ? ScreenOf(*target) : glm::vec3(-5000.0f, -5000.0f, 0.0f));
        board->OnElementDragged.RemoveOwner(this);

        EXPECT_EQ(NameOn(*ring[0]), c.onFirst);
        EXPECT_EQ(NameOn(*ring[1]), c.onSecond);
        // Two nodes of level 2 merge into level 3. In a swap the second cell shows the dragged
        // node's level, so 2 dropped on 1 leaves 2 there.
        if (c.levelOnSecond > 0) {
            EXPECT_EQ(ring[1]->CellElement.As<PulseElement>()->Level, c.levelOnSecond);
        }
        // Only a move or a merge raises the event, with the dragged element itself; a swap or a
        // return leaves raised null.
        EXPECT_EQ(raised, c.dragged ? first : nullptr);
        EXPECT_EQ(SavedOn(*ring[0]), c.onFirst) << "the record follows the board";
        EXPECT_EQ(SavedOn(*ring[1]), c.onSecond);
        // The row's name selects this check by its prefix, so renaming the merge row would
        // silently drop it. Here 1000 gold becomes 940.
        if (std::string(c.name).rfind("merge", 0) == 0) {
            EXPECT_EQ(wallet->GetAmountOf(CurrencyType::Gold), goldBefore - 60);
            EXPECT_FALSE(first->gameObject().activeSelf()) << "the absorbed node leaves the board";
        }
        // Whatever stands on a cell is where the cell says, and on no other cell.
        for (Cell* cell : {ring[0], ring[1]})
            if (CellElement* e = cell->CellElement.get()) {
                EXPECT_EQ(e->CurrentCell.get(), cell);
                EXPECT_EQ(e->transform().parent(), &cell->transform());
            }
        EXPECT_FALSE(board->IsDragging());
        EXPECT_EQ(board->CurrentSelectedElement(), nullptr);
    }
}

TEST_F(BoardInputTest, AReleaseBeforeTheDragDelayMovesNothing) {
    Place(*ring[0], Element("PulseExtender", 1));
    auto& barracks = Place<BuildingElement>(*ring[2], Element("Barracks"));
    auto& top = Place<BuildingElement>(*ring[3], Element("Barracks", 2));
    // A copy, so the comparison at the end sees any record changed by the taps.
    const auto saved = boards->CellSaves;

    // Released at once over an empty cell: the node stays on its cell alone.
    board->TouchBeginListener(ScreenOf(*ring[0]));
    // No time passes between the two calls, so the drag delay cannot have run out and the release
    // counts as a tap.
    board->TouchEndListner(ScreenOf(*ring[1]));
    EXPECT_EQ(NameOn(*ring[0]), "PulseExtender");
    EXPECT_EQ(ring[1]->CellElement.get(), nullptr);
    EXPECT_EQ(ring[1]->CellState, CellState::Empty);

    // A tap on a building below its top level opens its upgrade panel; at the top it does not.
    board->SimulateClick(ScreenOf(*ring[2]));
    EXPECT_TRUE(barracks.costInfo->activeSelf());
    EXPECT_EQ(ring[2]->CellElement.get(), &barracks);
    board->SimulateClick(ScreenOf(*ring[3]));
    EXPECT_FALSE(top.costInfo->activeSelf());
    EXPECT_EQ(ring[3]->CellElement.get(), &top);
    EXPECT_EQ(boards->CellSaves, saved) << "nothing moved, nothing patched";
}

TEST_F(BoardInputTest, ABattleStartingMidDragPutsTheLiftedElementBack) {
    auto& barracks = Place(*ring[0], Element("Barracks"));
    board->TouchBeginListener(ScreenOf(*ring[0]));
    // The small extra puts the clock clearly past the delay; the next touch move then lifts the
    // element.
    Wait(Settings().DragDelay + 0.05f);
    board->TouchListener(ScreenOf(*ring[1]));
    ASSERT_EQ(ring[0]->CellElement.get(), nullptr) << "lifted";
    // No release is sent here: the change of state alone has to end the drag and restore the cell.
    flow->SetState(GameState::Gameplay);
    EXPECT_EQ(ring[0]->CellElement.get(), &barracks);
    EXPECT_EQ(barracks.transform().parent(), &ring[0]->transform());
    EXPECT_FALSE(board->IsDragging());
    // The release that follows in the next preparation moves nothing.
    flow->SetState(GameState::Prepare);
    board->TouchEndListner(ScreenOf(*ring[1]));
    EXPECT_EQ(ring[1]->CellElement.get(), nullptr);
}

TEST_F(BoardInputTest, ForcedDragPositionsLimitWhereADragStartsAndEnds) {
    Place(*ring[0], Element("Barracks"));
    // The tutorial's hand finds a cell at the grid position of its column and cube y.
    for (const auto& [key, ref] : board->Grid())
        EXPECT_EQ(board->GetWorldPosition(ref->CubeIndex.x, ref->CubeIndex.y),
                  ref->transform().localPosition())
            << key;
    // The drag names its start by column and offset row (cube z + floor(column / 2)) less one, and
    // its end by layout coordinate less one row.
    auto startOf = [](const Cell& c) {
        // Dividing by 2.0 and flooring rounds negative columns down: column -1 gives -1, where
        // integer division would give 0. The cube (-1, 0, 1) therefore starts at (-1, -1), while
        // its column and cube y read (-1, 0).
        const int half = static_cast<int>(std::floor(c.CubeIndex.x / 2.0));
        return glm::ivec2(c.CubeIndex.x, c.CubeIndex.z + half - 1);
    };
    auto endOf = [](const Cell& c) { return glm::ivec2(c.Coord().x, c.Coord().y - 1); };
    // A start naming another cell picks nothing up; so does the cell's own column and cube y,
    // where that differs.
    std::vector<glm::ivec2> elsewhere = {startOf(*ring[1])};
    // Where both forms agree, as for the cube (2, -1, -1), the position is a valid start and would
    // let the drag begin, so it must stay out of the list.
    if (const glm::ivec2 cube(ring[0]->CubeIndex.x, ring[0]->CubeIndex.y);
        cube != startOf(*ring[0]))
        elsewhere.push_back(cube);
    for (glm::ivec2 start : elsewhere) {
        board->SetForcedDragPosition(start, std::nullopt);
        Drag(*ring[0], *ring[1]);
        EXPECT_EQ(NameOn(*ring[0]), "Barracks") << start.x << "," << start.y;
    }
    // The start accepted, the end names ring[2] whatever the finger hits.
    board->SetForcedDragPosition(startOf(*ring[0]), endOf(*ring[2]));
    Drag(*ring[0], *ring[1]);
    EXPECT_EQ(NameOn(*ring[2]), "Barracks");
    EXPECT_EQ(ring[1]->CellElement.get(), nullptr);
    // An end no cell carries returns the element.
    board->SetForcedDragPosition(std::nullopt, glm::ivec2(40, 40));
    // ring[1] is empty, so without the forced end this drag would simply move the element there.
    Drag(*ring[2], *ring[1]);
    EXPECT_EQ(NameOn(*ring[2]), "Barracks");
}

TEST_F(BoardInputTest, OfferedCellsAreBoughtWithGoldAndReRolledForOthers) {
    const size_t offer = static_cast<size_t>(Settings().ExploreCellsCount);
    const auto explorable = board->UnlockedCellsNeighbours();
    ASSERT_GT(explorable.size(), offer);
    // Copied, because the re-roll replaces the list that ExploredCells() gives access to.
    const auto offered = board->ExploredCells();
    ASSERT_EQ(offered.size(), offer);

    // A re-roll offers cells other than those just offered (there are more than the offer).
    board->ReRollExplore();
    for (const auto& ref : board->ExploredCells())
        EXPECT_EQ(std::count(offered.begin(), offered.end(), ref), 0);

    Cell& cell = *board->ExploredCells().front();
    const int price = cell.UnlockCost;
    ASSERT_GT(price, 0);
    SetGold(price - 1);
    board->SimulateClick(ScreenOf(cell));
    EXPECT_TRUE(cell.IsLocked) << "not affordable";
    // The 5 gold on top shows that the purchase takes exactly the price and does not just empty
    // the wallet. It also makes the cell affordable, so the next refusal can come only from the
    // lock.
    SetGold(price + 5);
    board->LockPurchasingForTutorial(true);
    board->SimulateClick(ScreenOf(cell));
    EXPECT_TRUE(cell.IsLocked) << "purchases locked";
    EXPECT_EQ(wallet->GetAmountOf(CurrencyType::Gold), price + 5);
    board->LockPurchasingForTutorial(false);
    board->SimulateClick(ScreenOf(cell));
    EXPECT_FALSE(cell.IsLocked);
    EXPECT_EQ(wallet->GetAmountOf(CurrencyType::Gold), 5);
    EXPECT_FALSE(boards->CellSaves.at(static_cast<size_t>(cell.CellIndex)).IsLocked);

    // Its locked neighbours became explorable, but are not offered before the next offer.
    const auto& now = board->UnlockedCellsNeighbours();
    EXPECT_EQ(std::count(now.begin(), now.end(), engine::Ref<Cell>(cell)), 0);
    for (Cell* n : board->Neighbours(&cell)) {
        if (!n->IsLocked) continue;
        // Exactly one entry, even for a neighbour that already bordered another open cell and was
        // explorable before.
        EXPECT_EQ(std::count(now.begin(), now.end(), engine::Ref<Cell>(*n)), 1);
    }
    EXPECT_EQ(std::count(board->ExploredCells().begin(), board->ExploredCells().end(),
                         engine::Ref<Cell>(cell)),
              0);
}

TEST_F(BoardInputTest, BuyNodePlacesNextToTheSourceOrRefusesWhenThereIsNoRoom) {
    // The constructor left 0 gold, so neither check depends on a gold balance.
    ASSERT_TRUE(board->CanBuyNode());
    ASSERT_TRUE(board->BuyNode());
    Cell* placed = nullptr;
    for (Cell* c : ring)
        if (NameOn(*c) == "PulseExtender") placed = c;
    ASSERT_TRUE(placed) << "the closest empty cells are the source's ring";
    EXPECT_EQ(SavedOn(*placed), "PulseExtender");

    // Fills every open, usable and empty cell, which leaves a new node nowhere to go. The refused
    // purchase must then leave the records as they were.
    for (const auto& [key, ref] : board->Grid())
        if (!ref->IsLocked && ref->IsInteractable() && !ref->CellElement)
            Place(*ref, Element("Barracks"));
    const auto saved = boards->CellSaves;
    EXPECT_FALSE(board->CanBuyNode());
    EXPECT_FALSE(board->BuyNode());
    EXPECT_EQ(boards->CellSaves, saved);
}

// The offset row is cube z + floor(column / 2), so the cube (2, -1, -1) lies in column 2, row -1 +
// 1 = 0. The level number is set after the board was built, so it has to take effect at the
// purchase.
TEST_F(BoardInputTest, OnTheFirstLevelTheFirstNodeGoesToColumnTwoRowZero) {
    level->SetCurrentLevelNo(1);
    Cell* first = board->CellAt(CubeIndex(2, -1, -1));
    ASSERT_TRUE(first);
    first->SetLocked(false);
    ASSERT_TRUE(board->BuyNode());
    EXPECT_EQ(NameOn(*first), "PulseExtender");
    // Once it is taken, the next node still finds a cell.
    ASSERT_TRUE(board->BuyNode());
}

}  // namespace

namespace {

TEST_F(BoardInputTest, AReRollRedrawsTheHiddenContentsOfTheLockedRingsWithoutSaving) {
    // The fixture's board goes first; the pools and the reset records must both be in place when
    // the new one is built.
    engine::DestroyImmediate(&board->gameObject());
    auto pools = std::make_shared<RimsPoolsSO>();
    pools->RimElementsPools.push_back(RimPool{1, {Element("Barracks")}});
    pools->RimElementsPools.push_back(
        RimPool{0, {Element("GoldDeposit", 0, {3, 3}), Element("WoodDeposit", 0, {3, 3})}});
    levelData.RimsPools = pools;
    boards->ResetBoardSave();
    Build();
    const auto saved = boards->CellSaves;
    // Several rounds show that a redraw clears the previous one: a leftover element would appear
    // as an extra name.
    for (int round = 0; round < 3; ++round) {
        board->ReRollExplore();
        std::vector<std::string> hidden;
        for (Cell* c : board->GetCellsAtExactRange(&SourceCell(), 2)) {
            if (!c->IsInteractable()) continue;
            EXPECT_TRUE(c->IsLocked);
            if (c->CellElement) {
                hidden.push_back(NameOn(*c));
                const auto& offered = board->ExploredCells();
                EXPECT_EQ(c->CellElement->gameObject().activeSelf(),
                          std::count(offered.begin(), offered.end(), engine::Ref<Cell>(*c)) == 1)
                    << "a locked cell shows what it holds only while offered";
            }
        }
        // Which cell gets which deposit may change with each draw, so only the sorted names are
        // compared.
        std::sort(hidden.begin(), hidden.end());
        EXPECT_EQ(hidden, (std::vector<std::string>{"GoldDeposit", "WoodDeposit"}))
            << "each entry once";
        int barracks = 0;
        for (Cell* c : board->GetCellsAtExactRange(&SourceCell(), 1))
            barracks += NameOn(*c) == "Barracks";
        EXPECT_EQ(barracks, 1)
            << "the open ring keeps its barracks, and the pool gives no second one";
    }
    EXPECT_EQ(boards->CellSaves, saved);
}

}  // namespace
