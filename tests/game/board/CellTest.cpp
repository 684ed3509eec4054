/*
 * Checks how single cells of a built board react: which visuals follow the lock, when a pulse
 * starts tweens, and how the price label follows the wallet's gold. The tests pick cells by layout
 * coordinate: (0, 0) is the hole, (4, 4) is locked, (2, 3) is open and empty, and (2, 2) holds the
 * source. Tweens are counted over the whole engine, so a count means something only against one
 * taken just before.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "game/board/PulseElement.h"
#include "game/flow/BoardConfig.h"
#include "tests/game/board/BoardFixture.h"

using namespace game;

namespace {

class CellTest : public hexpulse::test::BoardFixture {};

TEST_F(CellTest, HolesIgnoreLocksAndLockedCellsHideGroundAndElement) {
    Board& board = Build();
    Cell& hole = *board.CellAt(glm::ivec2(0, 0));
    const bool wasLocked = hole.IsLocked;
    // Passing the opposite of the current flag makes a change visible whichever value the hole
    // started with.
    hole.SetLocked(!wasLocked);
    EXPECT_EQ(hole.IsLocked, wasLocked) << "a hole keeps its lock flag";
    EXPECT_FALSE(hole.lockVisual->activeSelf());
    EXPECT_FALSE(hole.visual->activeSelf());
    EXPECT_FALSE(hole.foam->activeSelf());

    Cell& locked = *board.CellAt(glm::ivec2(4, 4));
    ASSERT_TRUE(locked.IsLocked);
    EXPECT_TRUE(locked.lockVisual->activeSelf());
    EXPECT_FALSE(locked.visual->activeSelf());
    locked.SetCellState(CellState::Empty);  // the same state: nothing is touched
    EXPECT_FALSE(locked.visual->activeSelf());
    locked.SetLocked(false);
    EXPECT_TRUE(locked.visual->activeSelf());
    EXPECT_FALSE(locked.lockVisual->activeSelf());
    EXPECT_TRUE(locked.groundCollider->enabled());
}

TEST_F(CellTest, LockedCellsIgnorePulsesAndABlockingElementStopsTheBounce) {
    Board& board = Build();
    Cell& locked = *board.CellAt(glm::ivec2(4, 4));
    Cell& open = *board.CellAt(glm::ivec2(2, 3));
    ASSERT_TRUE(locked.IsLocked);
    ASSERT_FALSE(open.IsLocked);
    ASSERT_FALSE(open.CellElement);
    const int before = engine::Tweens::TotalActiveTweens();
    locked.PulseListner(1);
    EXPECT_EQ(engine::Tweens::TotalActiveTweens(), before);
    open.PulseListner(1);
    EXPECT_GT(engine::Tweens::TotalActiveTweens(), before)
        << "an open empty cell bounces and flashes";
    EXPECT_FLOAT_EQ(open.pulseFlashRenderer->color().a, ConfigsData::Board()->StartingFlashOpacity);

    // The source answers that it takes no pulse, so its cell neither bounces nor flashes.
    Cell& source = *board.CellAt(glm::ivec2(2, 2));
    // Gives the open cell's bounce and flash time to end. If they were still in the baseline,
    // their ending could hide tweens newly started by the source.
    app.Step(64);
    const int settled = engine::Tweens::TotalActiveTweens();
    ASSERT_FALSE(source.CellElement->CanPulse());
    source.PulseListner(1);
    EXPECT_LE(engine::Tweens::TotalActiveTweens(), settled + 1) << "at most the source's own flash";
    EXPECT_EQ(source.bounceHolder->transform().localPosition(), glm::vec3(0.0f));
}

TEST_F(CellTest, ThePriceLabelTurnsYellowOnceTheGoldReachesThePrice) {
    Board& board = Build();
    Cell* offered = nullptr;
    // Holes are excluded explicitly because they carry a lock flag too. The loop does not stop
    // early, so the last match is used.
    for (const auto& [key, ref] : board.Grid())
        if (ref->IsLocked && ref->CellState != CellState::Hole) offered = ref.get();
    ASSERT_TRUE(offered);
    offered->ShowCostInfo(true);
    // Read after the label is shown and asserted to be positive, so that price - 1 below cannot be
    // negative.
    const int price = offered->UnlockCost;
    ASSERT_GT(price, 0);
    auto& wallet = Service::Wallet();
    // Emptying the gold first makes the sums exact. With a price of 8, the wallet holds 7 and the
    // label stays unaffordable, then one more coin reaches 8 and turns it.
    wallet.TrySpend(CurrencyType::Gold, wallet.GetAmountOf(CurrencyType::Gold));
    wallet.Add(CurrencyType::Gold, price - 1);
    EXPECT_EQ(offered->costText->color(), Cell::UnaffordableColor);
    wallet.Add(CurrencyType::Gems, 1000);
    EXPECT_EQ(offered->costText->color(), Cell::UnaffordableColor)
        << "other currencies do not recolour";
    wallet.Add(CurrencyType::Gold, 1);
    EXPECT_EQ(offered->costText->color(), Cell::AffordableColor);
    offered->ShowCostInfo(true);
    EXPECT_EQ(offered->UnlockCost, price) << "the price is drawn once";
}

}  // namespace
