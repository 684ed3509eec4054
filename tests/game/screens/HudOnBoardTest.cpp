// The HUD's board buttons on a real board: a bought node lands next to the source and is paid for;
// a board with no room refuses the purchase before any gold is taken; exploring pays.
#include <string>

#include <gtest/gtest.h>

#include "game/board/PulseElement.h"
#include "game/platform/FeedbackService.h"
#include "game/screens/GameplayWindow.h"
#include "tests/game/board/BoardPlayFixture.h"

using namespace game;

namespace {

class HudOnBoardTest : public hexpulse::test::BoardPlayFixture {
protected:
    HudOnBoardTest() {
        Add<FeedbackService>();
        Build();
        flow->SetState(GameState::Prepare);
        // Adding the difference leaves exactly 500 gold, whatever the setup put in the wallet.
        wallet->Add(CurrencyType::Gold, 500 - wallet->GetAmountOf(CurrencyType::Gold));
        hud = &Service::UI().CreateWindow<GameplayWindow>(WindowGroup::Default);
        app.Step(2);
    }
    int Gold() const { return wallet->GetAmountOf(CurrencyType::Gold); }
    // Counts placed extenders by their data's name. Empty cells and elements without data are
    // passed over.
    int Extenders() const {
        int n = 0;
        for (const auto& [key, ref] : board->Grid())
            if (const CellElement* e = ref->CellElement.get())
                if (e->ElementData && e->ElementData->name == "PulseExtender") ++n;
        return n;
    }
    static std::string Price(int cost) { return "<sprite name=\"gold\">" + std::to_string(cost); }

    // Not owned here: the UI service creates the window and keeps it.
    GameplayWindow* hud = nullptr;
};

TEST_F(HudOnBoardTest, BoughtNodeIsPaidCountedAndPlaced) {
    hud->OnBuyNodeButton();
    // Costs are indexed by nodes already bought, so the first purchase uses 0 and the label then
    // moves on to 1.
    EXPECT_EQ(Gold(), 500 - Settings().BuyNodeCost(0));
    EXPECT_EQ(boards->NodePurchasedCount, 1);
    EXPECT_EQ(Extenders(), 1);
    EXPECT_EQ(hud->_buyNodeCostText->text(), Price(Settings().BuyNodeCost(1)));
}

TEST_F(HudOnBoardTest, FullBoardRefusesTheNodeBeforePaying) {
    // Fills each open, empty cell and leaves locked ones alone, since they cannot take a node
    // anyway.
    for (const auto& [key, ref] : board->Grid())
        if (!ref->IsLocked && ref->IsInteractable() && !ref->CellElement)
            Place(*ref, Element("Barracks"));
    // Confirms the board really is full, so that the unchanged gold below comes from the refusal.
    ASSERT_FALSE(board->CanBuyNode());
    hud->OnBuyNodeButton();
    EXPECT_EQ(Gold(), 500);
    EXPECT_EQ(boards->NodePurchasedCount, 0);
    EXPECT_EQ(hud->_buyNodeCostText->text(), Price(Settings().BuyNodeCost(0)));
}

// Explore prices count from 1, unlike node prices: the first press pays step 1 and the label shows
// step 2.
TEST_F(HudOnBoardTest, ExplorePaysAndRaisesItsPrice) {
    hud->OnExploreButton();
    EXPECT_EQ(Gold(), 500 - Settings().ExploreCost(1));
    EXPECT_EQ(hud->_exploreCostText->text(), Price(Settings().ExploreCost(2)));
}

}  // namespace
