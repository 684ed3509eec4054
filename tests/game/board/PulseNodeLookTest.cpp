// What a pulse node shows: the merge label with its price, the punch of landing on a cell and of
// a merge, the merge burst, the sparks and the jump of a bounce, and the blink of what it feeds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/task/Task.h"
#include "game/battle/FlashFX.h"
#include "game/board/BuildingElement.h"
#include "game/economy/PriceText.h"
#include "tests/game/board/BoardPlayFixture.h"

using namespace game;

namespace {

// Builds the board and moves the game to Prepare before each test, because the merge label follows
// the wallet there and is left alone in Gameplay.
class PulseNodeLookTest : public hexpulse::test::BoardPlayFixture {
public:
    PulseNodeLookTest() {
        Build();
        flow->SetState(GameState::Prepare);
        ring = Ring();
    }
    // Spends the whole balance before adding, so the wallet holds exactly the given amount
    // whatever an earlier case left in it.
    void SetGold(int amount) {
        wallet->TrySpend(CurrencyType::Gold, wallet->GetAmountOf(CurrencyType::Gold));
        wallet->Add(CurrencyType::Gold, amount);
    }
    PulseElement& Node(Cell& cell, int nodeLevel) {
        return Place<PulseElement>(cell, Element("PulseExtender", nodeLevel));
    }
    // The colour must equal Cell::AffordableColor exactly; another shade counts as not affordable.
    static bool Yellow(const engine::Text& t) { return t.color() == Cell::AffordableColor; }
    // Whether the element's sprites are tinted by its damage flash right now.
    static bool Flashing(const CellElement& e) {
        // The first sprite's material stands for the whole element, and an element with no sprites
        // counts as not flashing.
        const auto& sprites = e.flashFX->visualSprite;
        return !sprites.empty() &&
               sprites.front()->material().GetFloat(FlashFX::StrongTintFadeID()) > 0.0f;
    }
    // The tests index this up to ring[5], so the fixture's ring must hold at least six cells.
    std::vector<Cell*> ring;
};

TEST_F(PulseNodeLookTest, TheMergeLabelTellsWhatAMergeDoesAndWhetherItCanBePaid) {
    struct Case {
        int level, gold;
        const char* info;
        int cost;
        bool affordable;
    };
    // Merging up from levels 1, 2, 3 costs 30, 60, 120 gold; level 4 is the top, energy 4.
    const Case cases[] = {
        {1, 30, "MERGE", 30, true},
        {1, 29, "MERGE", 30, false},
        {3, 500, "MERGE", 120, true},
        {4, 0, "MAX\n4", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " with " << c.gold);
        // Gold is set before the node is placed, and the label is read with no frame stepped in
        // between, so placing alone has to fill in text and colour.
        SetGold(c.gold);
        PulseElement& node = Node(*ring[0], c.level);
        EXPECT_EQ(node.upgradeInfoText->text(), c.info);
        EXPECT_EQ(node.costText->text(), PriceText::SpriteThenAmount(CurrencyType::Gold, c.cost));
        EXPECT_EQ(Yellow(*node.costText), c.affordable);
        // The next case places its node on the same cell, so the cell is emptied and the old
        // object destroyed at once.
        ring[0]->RemoveElement();
        engine::DestroyImmediate(&node.gameObject());
    }

    // The colour follows the wallet between waves; in battle the label is left alone.
    SetGold(0);
    // A level 1 merge costs 30: the label is not yellow at 0 gold, turns yellow at 30 and loses
    // the colour again at 29.
    PulseElement& node = Node(*ring[0], 1);
    EXPECT_FALSE(Yellow(*node.costText));
    wallet->Add(CurrencyType::Gold, 30);
    EXPECT_TRUE(Yellow(*node.costText));
    wallet->TrySpend(CurrencyType::Gold, 1);
    EXPECT_FALSE(Yellow(*node.costText));
    flow->SetState(GameState::Gameplay);
    // This brings the wallet from 29 back to 30, enough for the merge, so a label that still
    // followed the wallet would turn yellow here.
    wallet->Add(CurrencyType::Gold, 1);
    EXPECT_FALSE(Yellow(*node.costText));
}

TEST_F(PulseNodeLookTest, ANodeDraggedOverOneOfItsLevelShowsThatNodesLabel) {
    SetGold(1000);
    Node(*ring[0], 2);
    PulseElement& same = Node(*ring[1], 2);
    PulseElement& other = Node(*ring[2], 1);
    board->TouchBeginListener(ScreenOf(*ring[0]));
    // The touch is held slightly longer than DragDelay so that it becomes a drag; the moves that
    // follow then carry the node.
    Wait(Settings().DragDelay + 0.05f);
    board->TouchListener(ScreenOf(*ring[2]));
    EXPECT_FALSE(other.costInfo->activeSelf()) << "another level merges nothing";
    board->TouchListener(ScreenOf(*ring[1]));
    EXPECT_TRUE(same.costInfo->activeSelf());
    EXPECT_EQ(same.costText->text(), PriceText::SpriteThenAmount(CurrencyType::Gold, 60));
    // Releasing over the node of equal level merges the two: the target goes from level 2 to 3 and
    // its label is hidden again.
    board->TouchEndListner(ScreenOf(*ring[1]));
    EXPECT_FALSE(same.costInfo->activeSelf());
    EXPECT_EQ(same.Level, 3);
}

TEST_F(PulseNodeLookTest, LandingAndMergingPunchTheNodeAndAMergeBurstsAndBlinksItsNeighbours) {
    SetGold(1000);
    PulseElement& node = Node(*ring[0], 1);
    engine::Transform& holder = *node.BounceHolder;
    app.Step(2);
    EXPECT_NE(holder.localScale(), glm::vec3(1.0f)) << "the landing punch";
    // The extra 0.05 s carries the wait past the last frame of the punch, so the exact comparison
    // with scale 1 sees the settled value.
    Wait(node.upgradeAnimationDuration + 0.05f);
    EXPECT_EQ(holder.localScale(), glm::vec3(1.0f)) << "a punch ends where it began";

    // The merged node stands between its fed building and the source.
    auto& barracks = Place<BuildingElement>(*ring[1], Element("Barracks"));
    Node(*ring[5], 1);
    // Lets the effects of placing run out; the assert below then proves that a flash seen after
    // the drag was started by the merge.
    Wait(0.5f);
    ASSERT_FALSE(Flashing(barracks));
    engine::Transform& visual = node.visual->transform();
    // The resting scale is read from the node instead of being taken as 1, and the punch must
    // return to exactly this value.
    const glm::vec3 rest = visual.localScale();
    Drag(*ring[5], *ring[0]);
    ASSERT_EQ(node.Level, 2);
    EXPECT_TRUE(Flashing(barracks)) << "a merge blinks what the node feeds";
    EXPECT_TRUE(Flashing(node)) << "and the node itself";
    engine::GameObject* burst = engine::World::Current().Find("ExtenderMergeVFX");
    ASSERT_NE(burst, nullptr);
    EXPECT_NEAR(burst->transform().position().y, node.transform().position().y + 0.5f, 1e-4f);
    app.Step(4);
    EXPECT_NE(visual.localScale(), rest) << "the merge punch";
    Wait(node.ElementData->Info<PulseElementInfo>()->PunchScaleDuration + 0.05f);
    EXPECT_EQ(visual.localScale(), rest);
}

TEST_F(PulseNodeLookTest, ABounceThrowsSparksAndJumps) {
    PulseElement& node = Node(*ring[0], 1);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("JUMP", engine::AnimatorControllerParameterType::Trigger);
    // The test reads the state's name and nothing else, so both states are given nullptr as their
    // second argument.
    controller->AddState("Idle", nullptr);
    controller->AddState("Jump", nullptr);
    controller->AddTransition("Idle", "Jump").When("JUMP", engine::AnimatorConditionMode::If, 0.0f);
    auto& animator = node.gameObject().AddComponent<engine::Animator>();
    animator.SetController(controller);
    // The animator is added after the node was placed, so the node's reference is set by hand;
    // BounceAnimation then fires JUMP on this controller.
    node._animator = engine::Ref<engine::Animator>(animator);
    ASSERT_TRUE(node._pulseParticles);
    ASSERT_FALSE(node._pulseParticles->isPlaying());
    // The task is started and not awaited. The sparks must already play when the call returns,
    // while the jump needs one frame for the animator to take the transition.
    engine::Forget(node.BounceAnimation());
    EXPECT_TRUE(node._pulseParticles->isPlaying());
    app.Step();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Jump"));
}

TEST_F(PulseNodeLookTest, NeighboursBlinkAcrossTheSettingsRangeAndNotInside) {
    PulseElement& node = Node(*ring[0], 1);
    Cell* near = board->CellsInSpiralRing(ring[0], 1).front();
    Cell* far = nullptr;
    // Keeps the last cell at distance 2 that is neither locked nor occupied, since a building has
    // to be placed on it.
    for (Cell* c : board->CellsInSpiralRing(ring[0], 2))
        if (!c->IsLocked && !c->CellElement) far = c;
    ASSERT_TRUE(near && far);
    if (near->CellElement) GTEST_SKIP() << "the fixture's ring changed";
    auto& inside = Place<BuildingElement>(*near, Element("Barracks"));
    auto& across = Place<BuildingElement>(*far, Element("Barracks"));
    Wait(0.5f);
    const int range = Settings().NeighbourRange;
    // With a range of 2 the building two cells away blinks and the adjacent one does not. The
    // setting is put back right after the call, before the checks.
    Settings().NeighbourRange = 2;
    node.FlashNeighbours();
    Settings().NeighbourRange = range;
    EXPECT_TRUE(Flashing(across));
    EXPECT_FALSE(Flashing(inside));
}

}  // namespace
