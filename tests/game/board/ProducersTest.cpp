/*
 * Checks how buildings, hero halls, towers and deposits turn pulse energy into troops, shots and
 * gold, and how upgrades change what an output costs. Most tests place an element on a cell beside
 * the source, enter the Gameplay state and feed it by calling its pulse listener directly, so the
 * amounts are exact; the last test lets the real source do the feeding. Results are read from the
 * battle, the wallet, the labels and the saved cells. Effects that take time, such as a shot or a
 * flying coin, are awaited by stepping frames up to a limit.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "game/battle/TroopActor.h"
#include "game/board/BuildingElement.h"
#include "game/board/HeroBuilding.h"
#include "game/board/PulseElement.h"
#include "game/board/ResourceElement.h"
#include "game/core/Service.h"
#include "game/economy/ActorData.h"
#include "game/ui/ResourcesWindow.h"
#include "game/ui/UIService.h"
#include "tests/game/board/BoardPlayFixture.h"

using namespace game;

namespace {

class ProducersTest : public hexpulse::test::BoardPlayFixture {
protected:
    ProducersTest() {
        Build();
        // The ring can be collected only once Build has made the board. It holds plain pointers to
        // that board's cells, so they are of no use after the board is destroyed.
        ring = Ring();
        flow->SetState(GameState::Prepare);
    }
    void SetGold(int amount) {
        // Spending the whole balance first makes the result exactly `amount`, whatever the wallet
        // held before.
        wallet->TrySpend(CurrencyType::Gold, wallet->GetAmountOf(CurrencyType::Gold));
        wallet->Add(CurrencyType::Gold, amount);
    }
    // A copy of a definition with its own energy per output (and troop cap), so the figures of a
    // case do not follow the shipped balance.
    static CellObjectElement Tuned(const std::string& name, int pulseAmount, int maxTroops = 0,
                                   int lvl = 0) {
        // Both layers are copied. The definition refers to its info through a pointer, so changing
        // the info behind a copied definition alone would change the loaded configuration for
        // other users too.
        auto copy = std::make_shared<CellElementSO>(*Definition(name));
        auto info = std::make_shared<BuildingElementInfo>(*copy->Info<BuildingElementInfo>());
        info->PulseAmount = pulseAmount;
        info->MaxTroopCount = maxTroops;
        copy->ElementInfo = info;
        return CellObjectElement{copy, lvl, {0, 0}};
    }
    int Troops(int team) const { return battle->LiveTroopCount(team); }
    // An enemy swordsman on the field at `at`.
    TroopActor& Enemy(const glm::vec3& at) {
        auto swordsman = Definition("Barracks")->Info<BuildingElementInfo>()->TroopData;
        TroopActor* enemy = battle->GetTroop(*swordsman);
        EXPECT_TRUE(enemy);
        // The troop gets its stats, its place and its spawn call before the battle is told about
        // it, so a tower's search meets a finished enemy.
        enemy->Init(swordsman, 1, 1);
        enemy->transform().SetPosition(at);
        enemy->OnSpawn();
        battle->AddTroop(*enemy);
        return *enemy;
    }
    std::vector<Cell*> ring;
};

TEST_F(ProducersTest, ATroopBuildingSpawnsOnePerFullCostAndKeepsTheSurplus) {
    // The cap is left at 0 here, which does not stop this building from spawning.
    auto& building = Place<BuildingElement>(*ring[0], Tuned("Barracks", 10));
    flow->SetState(GameState::Gameplay);
    int outputs = 0;
    building.OnTriggerEffect.Add([&] { ++outputs; }, this);
    // With a cost of 10, two pulses of 4 make 8 and give nothing; the third makes 12, which pays
    // for one troop and leaves 2.
    building.PulseListner(4);
    building.PulseListner(4);
    EXPECT_EQ(Troops(0), 0);
    building.PulseListner(4);
    EXPECT_EQ(outputs, 1);
    EXPECT_FLOAT_EQ(building.CurrentPulseAmount(), 2.0f);
    ASSERT_EQ(Troops(0), 1);
    const TroopActor& troop = *battle->AllTroops().front();
    EXPECT_EQ(troop.TeamId(), 0);
    EXPECT_EQ(troop.transform().position().y, 0.0f);
    EXPECT_LT(glm::distance(troop.transform().position(), building.transform().position()), 2.01f);

    // 2 + 25 = 27, and one cost of 10 leaves 17, although 17 would cover a second output.
    building.PulseListner(25);  // one output per pulse; the rest waits
    EXPECT_EQ(outputs, 2);
    EXPECT_FLOAT_EQ(building.CurrentPulseAmount(), 17.0f);

    // Between waves pulses carry nothing, and the next battle starts from empty.
    flow->SetState(GameState::Prepare);
    flow->SetState(GameState::Gameplay);
    EXPECT_FLOAT_EQ(building.CurrentPulseAmount(), 0.0f);
}

TEST_F(ProducersTest, ATowerFiresAtTheNearestEnemyAndPaysTheCostWithoutOne) {
    // Unlocked in the shop, so its shots carry the damage of its first stats level.
    Service::Upgrades().Unlock(*Definition("CannonTower"));
    auto& tower = Place<BuildingElement>(*ring[0], Element("CannonTower"));
    ASSERT_FALSE(tower.IsTroopCreator());
    // Without damage in its stats a hit would not lower the enemy's health, and the wait for the
    // shot further down could not succeed.
    ASSERT_GT(tower.StatAmount(), 0);
    flow->SetState(GameState::Gameplay);
    const int cost = static_cast<int>(tower.TotalPulseCost());
    // A single pulse worth the full cost triggers one output. The energy is gone afterwards even
    // though there was nothing to shoot at.
    tower.PulseListner(cost);
    EXPECT_EQ(tower.CurrentTarget(), nullptr) << "no enemy on the field";
    EXPECT_FLOAT_EQ(tower.CurrentPulseAmount(), 0.0f);

    // An enemy troop: the next output aims a shot at it, which hits it.
    auto swordsman = Definition("Barracks")->Info<BuildingElementInfo>()->TroopData;
    TroopActor* enemy = battle->GetTroop(*swordsman);
    ASSERT_TRUE(enemy);
    enemy->Init(swordsman, 1, 1);
    enemy->transform().SetPosition(tower.transform().position() + glm::vec3(1.0f, 0.0f, 1.0f));
    enemy->OnSpawn();
    battle->AddTroop(*enemy);
    // Read before the shot is fired, so that any later drop shows the hit. The target is set
    // during the pulse itself, while the damage comes some frames later.
    const int hp = enemy->GetHealth()->CurrentHealth();
    tower.PulseListner(cost);
    EXPECT_EQ(tower.CurrentTarget(), enemy);
    EXPECT_TRUE(app.StepUntil([&] { return enemy->GetHealth()->CurrentHealth() < hp; }, 400))
        << "the shot lands";

    // Its death lets the tower look for another.
    enemy->Kill();
    EXPECT_EQ(tower.CurrentTarget(), nullptr);
}

TEST_F(ProducersTest, ATowerWhoseTargetTheWaveDespawnedAimsAtTheNextEnemy) {
    Service::Upgrades().Unlock(*Definition("CannonTower"));
    auto& tower = Place<BuildingElement>(*ring[0], Element("CannonTower"));
    flow->SetState(GameState::Gameplay);
    const int cost = static_cast<int>(tower.TotalPulseCost());
    const glm::vec3 near = tower.transform().position() + glm::vec3(1.0f, 0.0f, 1.0f);
    TroopActor& first = Enemy(near);
    tower.PulseListner(cost);
    ASSERT_EQ(tower.CurrentTarget(), &first);
    // A won castle wave despawns the enemies still alive: no death is raised for them.
    battle->RemoveAllRemainingTroops();
    ASSERT_TRUE(first.IsDespawned());
    // The target must be dropped on despawn as well as on death; a tower that waited for a death
    // event would keep aiming at a troop that has left the field.
    EXPECT_EQ(tower.CurrentTarget(), nullptr);
    TroopActor& next = Enemy(near + glm::vec3(0.5f, 0.0f, 0.0f));
    // If the pool returned the same object, the last check would compare equal even for a tower
    // still holding its old target.
    ASSERT_NE(&next, &first) << "the pool must not hand back the despawned troop yet";
    tower.PulseListner(cost);
    EXPECT_EQ(tower.CurrentTarget(), &next);
}

TEST_F(ProducersTest, ABuildingLevelOutsideItsUpgradeRowsIsBroughtIntoThem) {
    // The last valid row index. The size is converted to int before subtracting, so an empty table
    // gives -1 and fails the assertion below instead of wrapping round.
    const int top =
        static_cast<int>(
            Definition("Barracks")->Info<BuildingElementInfo>()->BuildingUpgrade.size()) -
        1;
    ASSERT_GT(top, 0);
    // Pairs of saved level and level after placing. With three rows, top is 2: a saved 3 is placed
    // at 2, a saved -1 at 0, and a saved 2 stays. The largest int would expose a clamp that adds
    // one before comparing.
    const std::pair<int, int> cases[] = {{-3, 0},        {-1, 0},
                                         {0, 0},         {top, top},
                                         {top + 1, top}, {std::numeric_limits<int>::max(), top}};
    for (auto [saved, placed] : cases) {
        // A fresh capture for each case, opened before the placing that may warn, so a warning
        // from an earlier case is not counted.
        engine::LogCapture log;
        auto& building = Place<BuildingElement>(*ring[0], Tuned("Barracks", 10, 0, saved));
        EXPECT_EQ(building.Level, placed) << saved;
        EXPECT_EQ(log.Contains(engine::LogType::Warning, "cannot be at level"), saved != placed)
            << saved;
        EXPECT_EQ(building.IsMaxLevel(), placed == top) << saved;
        // Immediate, because the next case places into the same cell without a frame in between.
        engine::DestroyImmediate(&building.gameObject());
    }
}

TEST_F(ProducersTest, AHeroHallStopsAtItsCapAndStartsAgainNextWave) {
    auto& hall = Place<HeroBuilding>(*ring[0], Tuned("HeroHall", 2, 3));
    flow->SetState(GameState::Gameplay);
    // Cost 2 and cap 3: five full pulses would pay for five troops, but the last two meet a
    // stopped hall.
    for (int i = 0; i < 5; ++i) hall.PulseListner(2);
    EXPECT_EQ(Troops(0), 3);
    EXPECT_TRUE(hall.stoppedIcon->activeSelf());
    EXPECT_FLOAT_EQ(hall.CurrentPulseAmount(), 0.0f) << "pulses past the cap are ignored";

    flow->SetState(GameState::Prepare);
    EXPECT_FALSE(hall.stoppedIcon->activeSelf());
    flow->SetState(GameState::Gameplay);
    hall.PulseListner(2);
    // 1 and not 4: the spawn count starts again with the new wave.
    EXPECT_EQ(hall.TroopSpawnCount(), 1);
}

TEST_F(ProducersTest, ADepositPaysEachUnitUntilItIsUsedUp) {
    auto& deposit = Place<ResourceElement>(*ring[0], Element("GoldDeposit", 0, {2, 2}));
    const auto* info = Definition("GoldDeposit")->Info<ResourceElementInfo>();
    EXPECT_EQ(deposit.resourceText->text(), "x2");
    // Starting from zero lets the balance be compared directly with one and then two payouts.
    SetGold(0);
    // A gold counter up for the coin to fly to (the level's HUD is not part of this fixture).
    Service::UI().CreateWindow<ResourcesWindow>(WindowGroup::Overlay);
    flow->SetState(GameState::Gameplay);
    // Exactly the cost of one unit. The wallet is still empty right after the call, so the payout
    // has to be awaited.
    deposit.PulseListner(info->PulseAmount);
    EXPECT_EQ(wallet->GetAmountOf(CurrencyType::Gold), 0) << "paid when the coin lands";
    EXPECT_TRUE(app.StepUntil(
        [&] { return wallet->GetAmountOf(CurrencyType::Gold) == info->EarnAmount; }, 600));
    EXPECT_EQ(deposit.resourceText->text(), "x1");
    EXPECT_EQ(boards->CellSaves.at(static_cast<size_t>(ring[0]->CellIndex)).ResourceAmount, 1);

    deposit.PulseListner(info->PulseAmount);
    EXPECT_TRUE(app.StepUntil(
        [&] { return wallet->GetAmountOf(CurrencyType::Gold) == 2 * info->EarnAmount; }, 600));
    // Using up the last unit clears three places together: the object is switched off, the cell
    // becomes empty and the saved cell loses its element.
    EXPECT_FALSE(deposit.gameObject().activeSelf());
    EXPECT_EQ(ring[0]->CellElement.get(), nullptr);
    EXPECT_EQ(ring[0]->CellState, CellState::Empty);
    EXPECT_FALSE(
        boards->CellSaves.at(static_cast<size_t>(ring[0]->CellIndex)).CellElement.has_value());
    // The deposit is inactive but not destroyed, so its listener can still be called. The 200
    // frames leave time for a wrongly sent coin to land.
    deposit.PulseListner(100);
    app.Step(200);
    EXPECT_EQ(wallet->GetAmountOf(CurrencyType::Gold), 2 * info->EarnAmount)
        << "used up pays no more";
}

TEST_F(ProducersTest, ABuildingTakesTheCostOfItsLevelWhetherUpgradedOrRestored) {
    const auto* info = Definition("Barracks")->Info<BuildingElementInfo>();
    auto& upgraded = Place<BuildingElement>(*ring[0], Element("Barracks"));
    // Placed directly at level 2, as a save would bring it back, to be compared with the building
    // that gets there by two purchases.
    auto& restored = Place<BuildingElement>(*ring[1], Element("Barracks", 2));
    EXPECT_FLOAT_EQ(upgraded.TotalPulseCost(), static_cast<float>(info->PulseAmount));
    EXPECT_EQ(upgraded.upgradeInfoText->text(), "Upgrade Building Speed: 1 to 1.5");

    // One gold short of the price. A row's price is the cost of reaching that row, so going from
    // level 0 to 1 uses row 1.
    SetGold(info->BuildingUpgrade[1].UpgradeCost - 1);
    upgraded.upgradeButton->onClick.Invoke();
    EXPECT_EQ(upgraded.Level, 0) << "not affordable";
    SetGold(1000);
    upgraded.UpgradeElement();
    upgraded.upgradeButton->onClick.Invoke();
    EXPECT_EQ(upgraded.Level, 1);
    EXPECT_FALSE(upgraded.costInfo->activeSelf());
    // Levels count from 0 in the code and from 1 on the label.
    EXPECT_EQ(upgraded.levelText->text(), "L2");
    EXPECT_EQ(boards->CellSaves.at(static_cast<size_t>(ring[0]->CellIndex)).Level, 1);
    // The click buys even though the panel is closed; opening the panel is not a condition for the
    // purchase.
    upgraded.upgradeButton->onClick.Invoke();
    EXPECT_EQ(wallet->GetAmountOf(CurrencyType::Gold),
              1000 - info->BuildingUpgrade[1].UpgradeCost - info->BuildingUpgrade[2].UpgradeCost);

    // The multiplier of a row applies to the base cost and does not build on the rows before it.
    EXPECT_FLOAT_EQ(upgraded.TotalPulseCost(),
                    info->BuildingUpgrade[2].InputAmountMultiplier * info->PulseAmount);
    EXPECT_FLOAT_EQ(restored.TotalPulseCost(), upgraded.TotalPulseCost());
    for (BuildingElement* b : {&upgraded, &restored}) {
        EXPECT_TRUE(b->IsMaxLevel());
        EXPECT_FALSE(b->CanUpgrade);
        EXPECT_EQ(b->upgradeInfoText->text(), "Upgrade Building Speed: MAX");
        EXPECT_FALSE(b->upgradeButton->gameObject().activeSelf());
        EXPECT_EQ(b->UpgradeCost(), 0);
    }
}

TEST_F(ProducersTest, TheRateLabelAndLookFollowTheFedNeighbours) {
    // Next to the source (energy 1 every 2 s): outputs per second over the cost.
    auto& fed = Place<BuildingElement>(*ring[0], Tuned("Barracks", 4));
    fed.BoardChangedListner();
    // 1 energy / 2 s / cost 4 = 0.125, shown with two decimals as 0.12.
    EXPECT_EQ(fed.productionText->text(), "0.12/s");
    EXPECT_EQ(fed.visual->material().GetFloat("_Saturation"), 1.0f);
    EXPECT_EQ(fed.visual->material().GetFloat("_OuterOutlineFade"), 1.0f);

    // Two cells out, with no connected node beside it: "0/s" and grey.
    Cell* far = nullptr;
    // Distance counts two per step, so 4 is two cells out. An already empty cell is required, so
    // nothing has to be cleared first.
    for (const auto& [key, ref] : board->Grid())
        if (ref->IsInteractable() && Board::Distance(*ref, SourceCell()) == 4 && !ref->CellElement)
            far = ref.get();
    ASSERT_TRUE(far);
    far->SetLocked(false);
    auto& unfed = Place<ResourceElement>(*far, Element("GoldDeposit", 0, {3, 3}));
    unfed.BoardChangedListner();
    EXPECT_EQ(unfed.productionText->text(), "0/s");
    for (const auto& sprite : unfed.visuals) {
        EXPECT_EQ(sprite->material().GetFloat("_Saturation"), 0.0f);
        EXPECT_EQ(sprite->material().GetFloat("_OuterOutlineFade"), 0.0f);
    }
}

}  // namespace

namespace {

TEST_F(ProducersTest, ABuildingUpgradedOnTheBoardKeepsItsCostWhenTheBoardIsRestored) {
    auto& building = Place<BuildingElement>(*ring[0], Element("Barracks"));
    // The cells are saved before the upgrade, so the restored level 1 has to come from what the
    // upgrade itself writes to the save.
    boards->UpdateCellSaves(nullptr, -1, true);
    SetGold(1000);
    building.upgradeButton->onClick.Invoke();
    // Cost and index are kept as plain values because the building and its cell go away with the
    // board.
    const float cost = building.TotalPulseCost();
    const int index = ring[0]->CellIndex;
    engine::DestroyImmediate(&board->gameObject());

    level->SetCurrentWaveId(1);
    Build();
    // CellIndex is also the cell's position in the grid list, which finds the same cell on the new
    // board.
    auto* restored =
        board->Grid()[static_cast<size_t>(index)].second->CellElement.As<BuildingElement>().get();
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->Level, 1);
    EXPECT_FLOAT_EQ(restored->TotalPulseCost(), cost);
    // Makes sure the upgrade really lowered the cost; otherwise the equality above would also hold
    // for a building restored at level 0.
    EXPECT_LT(cost,
              static_cast<float>(Definition("Barracks")->Info<BuildingElementInfo>()->PulseAmount));
}

}  // namespace

namespace {

TEST_F(ProducersTest, InBattleTheSourcesPulsesFillABuildingNextToItUntilItSpawns) {
    auto& building = Place<BuildingElement>(*ring[0], Tuned("Barracks", 2));
    // Raised by hand after placing, so the building works out its rate from its neighbours before
    // the label is read.
    board->OnBoardSetupChanged.Invoke();
    EXPECT_NE(building.productionText->text(), "0/s");
    flow->SetState(GameState::Gameplay);
    // The board driven as its service drives it, for up to eight seconds.
    for (int frame = 0; frame < 64 * 8 && Troops(0) == 0; ++frame) {
        board->OnUpdate(engine::Time::deltaTime);
        app.Step();
    }
    EXPECT_GT(Troops(0), 0) << "the source's pulses reach the building";
}

}  // namespace
