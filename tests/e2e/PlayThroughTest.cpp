// The whole game, booted headless from an empty data folder and played through the screen as a
// player would: taps on the HUD, the result windows and the menu, drags on the board, stepped
// frames of 1/64 s, a fixed seed, and relaunches on the same data folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "game/battle/EnemyManager.h"
#include "game/board/Board.h"
#include "game/board/BoardService.h"
#include "game/board/BuildingElement.h"
#include "game/board/Cell.h"
#include "game/board/PulseElement.h"
#include "game/boot/GameContent.h"
#include "game/core/ConfigPath.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/core/save/SaveService.h"
#include "game/economy/ActorData.h"
#include "game/economy/UpgradesConfig.h"
#include "game/economy/UpgradesService.h"
#include "game/economy/WalletConfig.h"
#include "game/economy/WalletService.h"
#include "game/flow/BoardConfig.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/LevelGroup.h"
#include "game/flow/LevelService.h"
#include "game/flow/tutorial/TutorialConfig.h"
#include "game/meta/LeaderboardService.h"
#include "game/meta/LeaderboardWindow.h"
#include "game/onboarding/narrative/NarrativeService.h"
#include "game/onboarding/narrative/NarrativeTextView.h"
#include "game/onboarding/narrative/NarrativeView.h"
#include "game/onboarding/tutorial/ClickTutorialWindow.h"
#include "game/onboarding/tutorial/DragDropTutorialWindow.h"
#include "game/onboarding/tutorial/TutorialBoardPoints.h"
#include "game/onboarding/tutorial/TutorialService.h"
#include "game/platform/ServerTimeConfig.h"
#include "game/screens/GameplayWindow.h"
#include "game/screens/HomeWindow.h"
#include "game/screens/LevelCompletedWindow.h"
#include "game/screens/LevelFailedWindow.h"
#include "game/screens/MenuWindow.h"
#include "game/screens/OpponentSearchWindow.h"
#include "game/screens/RewardConfig.h"
#include "game/ui/ResourcesWindow.h"
#include "game/ui/UIService.h"
#include "tests/support/BoardHand.h"
#include "tests/support/TestApp.h"
#include "tests/support/TutorialPlayer.h"
#include "tests/support/UiTestHelpers.h"

using namespace game;
using hexpulse::test::BoardHand;
using hexpulse::test::UiDriver;

namespace {

constexpr int kSecond = 64;  // frames of 1/64 s
// Longer than any authored wave lasts; a battle still running after this is a stuck game.
constexpr int kWaveBudget = 240 * kSecond;

template <typename T>
bool IsOpen() {
    if (!Service::Exists()) return false;
    for (const auto& r : Service::UI().CurrentWindows())
        if (const Window* w = r.get(); w && typeid(*w) == typeid(T) && !w->IsClosing) return true;
    return false;
}

GameState State() { return Service::GameFlow().State; }
LevelService& Levels() { return Service::Level(); }
int Amount(CurrencyType currency) { return Service::Wallet().GetAmountOf(currency); }
int Initial(CurrencyType currency) {
    const CurrencyData* data = ConfigsData::Wallet()->GetCurrencyData(currency);
    return data ? data->InitialValue : 0;
}

class PlayThroughTest : public ::testing::Test {
protected:
    // Tests about something else start from a save in which the tutorials are done; the
    // tutorial's own test starts from nothing and follows them.
    explicit PlayThroughTest(bool tutorialsDone = true) : tutorialsDone_(tutorialsDone) {
        Launch();
    }
    ~PlayThroughTest() override { Quit(); }

    // Starts the game on the test's data folder as a player's launch does, and steps until the
    // boot sequence has handed over to the level or the lobby and the loading screen is gone.
    void Launch() {
        hexpulse::test::TestAppOptions options;
        options.dataDir = data.path();
        app = std::make_unique<hexpulse::test::TestApp>(options);
        ui = std::make_unique<UiDriver>(app->app());
        hand = std::make_unique<BoardHand>(*ui);
        ConfigsData::ResetForTests();
        RegisterGameContent();
        // The clock asks nobody: the tests stay on this machine.
        engine::Resources::Inject(ConfigPath::ServerTime, std::make_shared<ServerTimeConfig>());
        if (tutorialsDone_ &&
            !std::filesystem::exists(SaveService::GetFilePath(SaveNames::DefaultSave)))
            hexpulse::test::SaveCompletedTutorials();
        engine::SceneLoader::LoadScene(Scenes::Preload);
        // Stepped frames, with a real-time budget for the clock's fetch, which ends on a worker.
        booted = app->StepUntilReal([] {
            if (!Service::TryGet<GameFlowService>() || UiDriver::Find("SceneLoadingWindow"))
                return false;
            if (State() == GameState::Lobby) return true;
            // In a level once its group has set up its board and wave on its first frame.
            LevelGroup* group = Levels().CurrentLevelGroup.get();
            return State() == GameState::Prepare && group && group->EnemyManager;
        });
    }
    // The platform ends the application: nothing more is saved on the game's behalf.
    void Quit() {
        hand.reset();
        ui.reset();
        app.reset();
        ConfigsData::ResetForTests();
    }
    void Relaunch() {
        Quit();
        Launch();
    }

    bool StepUntil(const std::function<bool()>& done, int frames) {
        return app->StepUntil(done, frames);
    }
    // Adds `drag` as a tutorial of its own, starts it and answers its pop-up once it is open.
    DragDropTutorialWindow* StartGuidedDrag(const TutorialStep& drag);
    ::testing::AssertionResult Click(const char* path) { return ui->ClickButton(path); }

    // What the battle does when the last enemy of a wave falls: the level group decides between
    // the wave-complete pause and the win.
    static void AllEnemiesOfTheWaveDown() {
        LevelGroup* group = Levels().CurrentLevelGroup.get();
        ASSERT_NE(group, nullptr);
        group->Win();
    }

    // The HUD's shortcuts to a level's end, which its template keeps hidden.
    static void RevealLevelEndShortcuts() {
        for (const auto& r : Service::UI().CurrentWindows())
            if (auto* hud = dynamic_cast<GameplayWindow*>(r.get()))
                for (engine::Button* b : {hud->_winButton.get(), hud->_loseButton.get()})
                    if (b) b->gameObject().SetActive(true);
    }

    // From Prepare: the first level lost through the HUD's shortcut, back in the lobby.
    void LoseToTheLobby() {
        StartBattle();
        RevealLevelEndShortcuts();
        ASSERT_TRUE(Click("LoseButton"));
        ASSERT_TRUE(StepUntil([] { return IsOpen<LevelFailedWindow>(); }, 2 * kSecond));
        ASSERT_TRUE(Click("ContinueButton"));
        ASSERT_TRUE(
            app->StepUntilReal([] { return State() == GameState::Lobby && IsOpen<HomeWindow>(); }));
    }

    // From Prepare: the battle starts with the HUD's next-stage button.
    void StartBattle() {
        ASSERT_EQ(State(), GameState::Prepare);
        ASSERT_TRUE(Click("NextStageButton"));
        ASSERT_EQ(State(), GameState::Gameplay);
    }

    // The wave is won while waves remain: the pause, then the next wave's preparation.
    void WinWaveWithPause() {
        const int wave = Levels().CurrentWaveId();
        const int gold = Amount(CurrencyType::Gold);
        StartBattle();
        AllEnemiesOfTheWaveDown();
        ASSERT_EQ(State(), GameState::WaveComplete);
        EXPECT_EQ(Levels().CurrentWaveId(), wave + 1);
        // The next wave is written before the pause, so a restart resumes there.
        EXPECT_EQ(SavedWaveId(), wave + 1);
        app->Step(kSecond / 2);
        EXPECT_EQ(State(), GameState::WaveComplete);
        ASSERT_TRUE(StepUntil([] { return State() == GameState::Prepare; }, 10 * kSecond));
        EXPECT_EQ(Amount(CurrencyType::Gold), gold + Initial(CurrencyType::Gold));
    }

    // The extender nodes the gold buys, each bought on the HUD and dragged next to the network,
    // towards a building it does not feed yet. Every purchase costs its price and adds a cell to
    // the network.
    void PlaceExtenders() {
        Board* board = BoardHand::CurrentBoard();
        ASSERT_NE(board, nullptr);
        while (true) {
            const int cost =
                ConfigsData::Board()->BuyNodeCost(Service::BoardService().NodePurchasedCount);
            const int gold = Amount(CurrencyType::Gold);
            if (gold < cost) return;
            const size_t network = BoardHand::NetworkCells(*board).size();
            Cell* node = hand->BuyAndPlaceNode(*board);
            ASSERT_NE(node, nullptr) << "the gold bought no node";
            EXPECT_EQ(Amount(CurrencyType::Gold), gold - cost);
            const std::vector<Cell*> cells = BoardHand::NetworkCells(*board);
            EXPECT_EQ(cells.size(), network + 1);
            EXPECT_NE(std::find(cells.begin(), cells.end(), node), cells.end())
                << "the node is off the network";
            ++extenders;
        }
    }

    // The next-stage button, then stepped frames until the battle decides the wave: its enemies
    // come on and fall to the pulses.
    void FightWave() {
        StartBattle();
        if (::testing::Test::HasFatalFailure()) return;
        int spawned = 0;
        const bool ended = StepUntil(
            [&spawned] {
                if (State() != GameState::Gameplay) return true;
                if (LevelGroup* group = Levels().CurrentLevelGroup.get();
                    group && group->EnemyManager)
                    spawned = group->EnemyManager->TotalEnemySpawned();
                return false;
            },
            kWaveBudget);
        ASSERT_TRUE(ended) << "wave " << Levels().CurrentWaveId() << " did not end";
        EXPECT_GT(spawned, 0);
    }

    // A wave won by the battle while waves remain: the pause, then the next wave's preparation
    // with its fresh handful of gold.
    void WinWaveInBattle() {
        const int wave = Levels().CurrentWaveId();
        PlaceExtenders();
        FightWave();
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_EQ(State(), GameState::WaveComplete);
        EXPECT_EQ(Levels().CurrentWaveId(), wave + 1);
        EXPECT_EQ(SavedWaveId(), wave + 1);
        app->Step(kSecond / 2);
        EXPECT_EQ(State(), GameState::WaveComplete);
        int gold = Amount(CurrencyType::Gold);
        ASSERT_TRUE(StepUntil(
            [&gold] {
                if (State() == GameState::Prepare) return true;
                gold = Amount(CurrencyType::Gold);
                return false;
            },
            10 * kSecond));
        EXPECT_EQ(Amount(CurrencyType::Gold), gold + Initial(CurrencyType::Gold));
    }

    // The wave id in the save file, read as the next launch would.
    static int SavedLevelValue(const char* property) {
        SaveService reader;
        reader.ReadContainers(SaveNames::DefaultSave);
        const SaveData* level = reader.Containers().Find("LevelService");
        return level && level->HasProperty(property) ? level->GetProperty<int>(property) : -1;
    }
    static int SavedWaveId() { return SavedLevelValue("CurrentWaveId"); }

    std::string SdkEvents() const {
        std::ifstream in(data.path() / "sdk-events.jsonl");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    hexpulse::test::TempDir data;
    std::unique_ptr<hexpulse::test::TestApp> app;
    std::unique_ptr<UiDriver> ui;
    std::unique_ptr<BoardHand> hand;
    bool booted = false;
    bool tutorialsDone_ = true;
    int extenders = 0;  // nodes bought and placed so far
};

TEST_F(PlayThroughTest, FirstLaunchGoesStraightIntoLevelOne) {
    ASSERT_TRUE(booted);
    EXPECT_EQ(State(), GameState::Prepare);
    EXPECT_EQ(Levels().CurrentLevelNo(), 1);
    EXPECT_EQ(Levels().CurrentWaveId(), 0);
    EXPECT_TRUE(IsOpen<GameplayWindow>());
    EXPECT_FALSE(IsOpen<HomeWindow>());
    EXPECT_FALSE(IsOpen<ResourcesWindow>());
    ASSERT_NE(Levels().CurrentLevelGroup.get(), nullptr);
    EXPECT_TRUE(app->log().Contains(engine::LogType::Log, "on game started: 1"));
    EXPECT_NE(SdkEvents().find(R"("event":"level_started","levelNumber":"1")"), std::string::npos);
    EXPECT_FALSE(Service::GameFlow().HasAnyLevelEnded);
}

// Level 1 played from its first preparation to the start of level 2: extenders bought and dragged
// onto the board, and every wave fought out.
TEST_F(PlayThroughTest, AWonLevelPaysItsRewardOnceAndTheMenuStartsTheNext) {
    ASSERT_TRUE(booted);
    const int waves = Levels().TotalWaves();
    ASSERT_GE(waves, 2);
    for (int wave = 0; wave < waves - 1; ++wave) {
        WinWaveInBattle();
        ASSERT_FALSE(HasFatalFailure()) << "wave " << wave;
    }
    PlaceExtenders();
    EXPECT_GT(extenders, 0);

    const int coins = Amount(CurrencyType::Coin);
    FightWave();
    ASSERT_EQ(State(), GameState::Won);
    EXPECT_EQ(Levels().CurrentLevelNo(), 2);
    EXPECT_TRUE(app->log().Contains(engine::LogType::Log, "on game completed: 1"));
    EXPECT_FALSE(IsOpen<GameplayWindow>());
    // The results come a second after the HUD went.
    app->Step(kSecond - 2);
    EXPECT_FALSE(IsOpen<LevelCompletedWindow>());
    ASSERT_TRUE(StepUntil([] { return IsOpen<LevelCompletedWindow>(); }, 4));
    const int reward = ConfigsData::Reward()->GetReward(waves, 1);
    ASSERT_GT(reward, 0);
    EXPECT_EQ(Amount(CurrencyType::Coin), coins + reward);
    // The results are on the player's disk before they go on.
    ASSERT_TRUE(app->StepUntilReal(
        [] { return SavedLevelValue("CurrentLevelNo") == 2 && SavedWaveId() == 0; }));
    EXPECT_EQ(SavedLevelValue("MaxReachedWaveId"), 0);

    ASSERT_TRUE(Click("ContinueButton"));
    // The sequence goes on once the asynchronous save's worker has reported back.
    ASSERT_TRUE(app->StepUntilReal([] { return State() == GameState::Lobby; }));
    EXPECT_TRUE(IsOpen<HomeWindow>());
    EXPECT_TRUE(IsOpen<ResourcesWindow>());
    EXPECT_EQ(Levels().CurrentLevelGroup.get(), nullptr);
    EXPECT_EQ(Amount(CurrencyType::Coin), coins + reward);
    EXPECT_EQ(Amount(CurrencyType::Gold), Initial(CurrencyType::Gold));

    ASSERT_TRUE(StepUntil([] { return UiDriver::Find("StartButton") != nullptr; }, kSecond));
    ASSERT_TRUE(Click("StartButton"));
    EXPECT_EQ(State(), GameState::Prepare);
    EXPECT_EQ(Levels().CurrentLevelNo(), 2);
    EXPECT_TRUE(IsOpen<GameplayWindow>());
    EXPECT_FALSE(IsOpen<HomeWindow>());
    EXPECT_TRUE(app->log().Contains(engine::LogType::Log, "on game started: 2"));
}

TEST_F(PlayThroughTest, ALostLevelKeepsItsNumberAndStartsAgainFromItsLayout) {
    ASSERT_TRUE(booted);
    WinWaveWithPause();
    ASSERT_TRUE(Service::BoardService().HasSave());
    StartBattle();
    RevealLevelEndShortcuts();
    ASSERT_TRUE(Click("LoseButton"));
    EXPECT_EQ(State(), GameState::Lost);
    EXPECT_TRUE(Service::GameFlow().HasAnyLevelEnded);
    EXPECT_FALSE(Service::BoardService().HasSave());
    EXPECT_TRUE(app->log().Contains(engine::LogType::Log, "on game failed: 1"));
    ASSERT_TRUE(StepUntil([] { return IsOpen<LevelFailedWindow>(); }, 2 * kSecond));
    EXPECT_EQ(Levels().CurrentLevelNo(), 1);
    EXPECT_EQ(Levels().CurrentWaveId(), 0);
    EXPECT_EQ(Levels().MaxReachedWaveId, 1);
    ASSERT_TRUE(app->StepUntilReal([] { return SavedWaveId() == 0; }));

    ASSERT_TRUE(Click("ContinueButton"));
    // The sequence goes on once the asynchronous save's worker has reported back.
    ASSERT_TRUE(
        app->StepUntilReal([] { return State() == GameState::Lobby && IsOpen<HomeWindow>(); }));
    EXPECT_EQ(Levels().CurrentLevelNo(), 1);
}

TEST_F(PlayThroughTest, ClosedBetweenWavesTheGameResumesAtTheNextWaveOnTheSameBoard) {
    ASSERT_TRUE(booted);
    WinWaveWithPause();
    ASSERT_EQ(Levels().CurrentWaveId(), 1);
    const auto cells = Service::BoardService().CellSaves;
    ASSERT_FALSE(cells.empty());
    const int gold = Amount(CurrencyType::Gold);

    Relaunch();
    ASSERT_TRUE(booted);
    EXPECT_EQ(State(), GameState::Prepare);
    EXPECT_EQ(Levels().CurrentLevelNo(), 1);
    EXPECT_EQ(Levels().CurrentWaveId(), 1);
    EXPECT_EQ(Levels().CurrentLevelGroup->CurrentWaveNo, 1);
    EXPECT_TRUE(IsOpen<GameplayWindow>());
    // The board comes back from its save, and the run's currencies with it.
    EXPECT_EQ(Service::BoardService().CellSaves, cells);
    EXPECT_EQ(Amount(CurrencyType::Gold), gold);
}

TEST_F(PlayThroughTest, ClosedOnTheResultsTheRewardIsKept) {
    ASSERT_TRUE(booted);
    const int waves = Levels().TotalWaves();
    for (int wave = 0; wave < waves - 1; ++wave) WinWaveWithPause();
    const int coins = Amount(CurrencyType::Coin);
    StartBattle();
    AllEnemiesOfTheWaveDown();
    ASSERT_TRUE(StepUntil([] { return IsOpen<LevelCompletedWindow>(); }, 2 * kSecond));
    const int reward = ConfigsData::Reward()->GetReward(waves, 1);
    ASSERT_GT(reward, 0);
    ASSERT_TRUE(app->StepUntilReal([] { return SavedLevelValue("CurrentLevelNo") == 2; }));

    Relaunch();
    ASSERT_TRUE(booted);
    EXPECT_EQ(State(), GameState::Lobby);
    EXPECT_TRUE(IsOpen<HomeWindow>());
    EXPECT_EQ(Levels().CurrentLevelNo(), 2);
    EXPECT_EQ(Amount(CurrencyType::Coin), coins + reward);
}

// A save from before the level's waves changed names a wave the level no longer has.
TEST_F(PlayThroughTest, ASavedWaveTheLevelDoesNotHaveStartsTheLevelAgain) {
    ASSERT_TRUE(booted);
    const int waves = Levels().TotalWaves();
    // The largest number a save can hold must not overflow anywhere on the way in.
    for (int saved : {waves, waves + 5, -1, std::numeric_limits<int>::max()}) {
        Levels().SetCurrentWaveId(saved);
        Service::Save().SaveGame(SaveNames::DefaultSave);
        Relaunch();
        ASSERT_TRUE(booted) << saved;
        EXPECT_EQ(Levels().CurrentWaveId(), 0) << saved;
        EXPECT_EQ(Levels().CurrentLevelGroup->CurrentWaveNo, 0) << saved;
        EXPECT_TRUE(
            app->log().Contains(engine::LogType::Warning, "the level starts again at wave 0"))
            << saved;
        // The restarted level plays on.
        StartBattle();
        EXPECT_TRUE(Levels().CurrentLevelGroup->EnemyManager->CanSpawn()) << saved;
        Relaunch();
        ASSERT_TRUE(booted);
    }
}

// The debug restart during a battle: a new group for the same level, the HUD again, the state kept.
TEST_F(PlayThroughTest, ARestartDuringTheBattleSetsUpTheWaveButSpawnsOnlyWithTheNextBattle) {
    ASSERT_TRUE(booted);
    StartBattle();
    LevelGroup* old = Levels().CurrentLevelGroup.get();
    Service::GameFlow().DebugStartGame();
    EXPECT_EQ(State(), GameState::Gameplay);
    LevelGroup* fresh = Levels().CurrentLevelGroup.get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old);
    EXPECT_TRUE(IsOpen<GameplayWindow>());
    app->Step(2);
    ASSERT_NE(Levels().CurrentLevelGroup.get(), nullptr);
    ASSERT_TRUE(Levels().CurrentLevelGroup->EnemyManager);
    EXPECT_FALSE(Levels().CurrentLevelGroup->EnemyManager->CanSpawn());
}

TEST_F(PlayThroughTest, TheOpponentSearchLeavesTheLobbyAndComesBackToIt) {
    ASSERT_TRUE(booted);
    LoseToTheLobby();
    if (HasFatalFailure()) return;

    Service::GameFlow().StartOpponentSearch();
    EXPECT_FALSE(IsOpen<HomeWindow>());
    EXPECT_FALSE(IsOpen<ResourcesWindow>());
    EXPECT_TRUE(IsOpen<OpponentSearchWindow>());
    Service::GameFlow().ExitOpponentSearch();
    EXPECT_FALSE(IsOpen<OpponentSearchWindow>());
    ASSERT_TRUE(
        StepUntil([] { return State() == GameState::Lobby && IsOpen<HomeWindow>(); }, kSecond));
    EXPECT_TRUE(IsOpen<ResourcesWindow>());
}

TEST_F(PlayThroughTest, TheLobbysLeaderboardTabOpensTheBoardOfBotsWithThePlayersRow) {
    ASSERT_TRUE(booted);
    LoseToTheLobby();
    if (HasFatalFailure()) return;

    ASSERT_TRUE(Click("LeaderboardTab"));
    ASSERT_TRUE(StepUntil([] { return IsOpen<LeaderboardWindow>(); }, kSecond));
    EXPECT_FALSE(IsOpen<MenuWindow>());
    EXPECT_EQ(Service::Leaderboard().LeaderboardData().LeaderboardPlayersData.size(), 50u);
    EXPECT_NE(UiDriver::Find("PlayerRow"), nullptr);
    ASSERT_TRUE(Click("PlayTab"));
    ASSERT_TRUE(
        StepUntil([] { return IsOpen<MenuWindow>() && !IsOpen<LeaderboardWindow>(); }, kSecond));
}

}  // namespace

// The cells the board's forced drag takes for a step's coordinates, worked out here from the
// layout and the hex conversions rather than by the board: a layout cell (column c, row r) has
// cube y = r - floor(c / 2) and z = -c - y, and its offset row is z + floor(c / 2); the start is
// the cell of column start.x whose offset row is start.y + 1, the end the layout cell
// (end.x, end.y + 1).
static Cell* LayoutCell(const Board& board, int column, int row) {
    for (const auto& [key, ref] : board.Grid())
        if (Cell* c = ref.get(); c && c->Coord() == glm::ivec2(column, row)) return c;
    return nullptr;
}

static Cell* ForcedStartCell(const Board& board, glm::ivec2 start) {
    const int half = static_cast<int>(std::floor(start.x / 2.0));
    for (int row = 0; row < board.Height; ++row) {
        const int cubeY = row - half;
        const int cubeZ = -start.x - cubeY;
        if (cubeZ + half == start.y + 1) return LayoutCell(board, start.x, row);
    }
    return nullptr;
}

static Cell* ForcedEndCell(const Board& board, glm::ivec2 end) {
    return LayoutCell(board, end.x, end.y + 1);
}

// The guided drag of the second wave's lesson, as shipped.
static TutorialStep ShippedGuidedDrag() {
    for (const TutorialStep& step :
         ConfigsData::Tutorial()->FindTutorial("Battle1_Wave2")->TutorialSteps())
        if (step.UITutorialInteractionType() == UITutorialInteractionType::DragDropOnHexMap)
            return step;
    ADD_FAILURE() << "Battle1_Wave2 has no guided drag";
    return {};
}

class FirstLaunchTutorialTest : public PlayThroughTest {
protected:
    FirstLaunchTutorialTest() : PlayThroughTest(false) {}
};

// A new player is shown how to play: the first wave's lesson ends on the start of the battle, the
// second wave's has a node bought and dragged into the chain, and the level is then won. Both
// lessons stay done after a relaunch.
TEST_F(FirstLaunchTutorialTest, LevelOnesTutorialsRunToTheirEndAndTheLevelIsWon) {
    ASSERT_TRUE(booted);
    hexpulse::test::TutorialPlayer player(*ui);
    TutorialService& tutorials = Service::Tutorial();
    ASSERT_TRUE(StepUntil([&] { return tutorials.IsTutorialRunning(); }, 4));
    EXPECT_EQ(tutorials.CurrentTutorial()->name, "Battle1_Wave1");
    // The first run has the lesson's extra wood.
    EXPECT_EQ(Amount(CurrencyType::Wood),
              Initial(CurrencyType::Wood) + ConfigsData::Tutorial()->AdditionalWoodFirstTutorial);

    ASSERT_TRUE(player.PlayToEnd());
    EXPECT_TRUE(tutorials.WasTutorialCompleted("Battle1_Wave1"));
    // Its last step was the start of the battle.
    EXPECT_EQ(State(), GameState::Gameplay);
    AllEnemiesOfTheWaveDown();
    ASSERT_TRUE(StepUntil([] { return State() == GameState::Prepare; }, 10 * kSecond));

    ASSERT_TRUE(StepUntil([&] { return tutorials.IsTutorialRunning(); }, 4));
    EXPECT_EQ(tutorials.CurrentTutorial()->name, "Battle1_Wave2");
    ASSERT_NE(BoardHand::CurrentBoard(), nullptr);
    const size_t network = BoardHand::NetworkCells(*BoardHand::CurrentBoard()).size();
    ASSERT_TRUE(player.PlayToEnd());
    EXPECT_TRUE(tutorials.WasTutorialCompleted("Battle1_Wave2"));
    // The bought node was dragged where the hand pointed, next to the chain.
    Board* board = BoardHand::CurrentBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(BoardHand::NetworkCells(*board).size(), network + 1);
    EXPECT_TRUE(board->IsPurchasingEnabled());
    const TutorialStep drag = ShippedGuidedDrag();
    Cell* end = ForcedEndCell(*board, drag.HexDragEndCoords);
    ASSERT_NE(end, nullptr);
    EXPECT_NE(dynamic_cast<PulseElement*>(end->CellElement.get()), nullptr);
    EXPECT_EQ(State(), GameState::Gameplay);

    AllEnemiesOfTheWaveDown();
    ASSERT_TRUE(StepUntil([] { return IsOpen<LevelCompletedWindow>(); }, 10 * kSecond));
    EXPECT_EQ(Levels().CurrentLevelNo(), 2);

    // In the lobby of level 2 the shop's upgrade is shown; followed, it leaves the menu usable.
    ASSERT_TRUE(app->StepUntilReal([] { return SavedLevelValue("CurrentLevelNo") == 2; }));
    ASSERT_TRUE(Click("ContinueButton"));
    // The sequence goes on once the asynchronous save's worker has reported back.
    ASSERT_TRUE(app->StepUntilReal([] { return State() == GameState::Lobby; }));
    ASSERT_TRUE(StepUntil([&] { return tutorials.IsTutorialRunning(); }, 4));
    EXPECT_EQ(tutorials.CurrentTutorial()->name, "TroopUpgrade");
    ASSERT_TRUE(player.PlayToEnd());
    EXPECT_TRUE(tutorials.WasTutorialCompleted("TroopUpgrade"));
    // The lesson bought the first troop's upgrade in the shop; the play tab leads on to level 2.
    EXPECT_EQ(Service::Upgrades().GetUpgradeLevel(*ConfigsData::Upgrades()->TroopDatas().front()),
              2);
    app->Step(4);
    ASSERT_TRUE(Click("PlayTab"));
    app->Step(4);
    EXPECT_TRUE(Click("StartButton"));

    Relaunch();
    ASSERT_TRUE(booted);
    EXPECT_TRUE(Service::Tutorial().WasTutorialCompleted("Battle1_Wave1"));
    EXPECT_TRUE(Service::Tutorial().WasTutorialCompleted("Battle1_Wave2"));
}

// The first lesson's opening dialog, read with the mouse as on a desktop: a click while a line
// types shows the whole line and stays on it; only the next click moves on. Clicks come through
// the engine's input, so the dialog's button, the touch service and the board all see them.
TEST_F(FirstLaunchTutorialTest, AClickWhileALineTypesShowsItWholeAndOnlyTheNextMovesOn) {
    ASSERT_TRUE(booted);
    auto& narrative = Service::Narrative();
    ASSERT_TRUE(StepUntil([&] { return narrative.CurrentDialog() != nullptr; }, 8));
    auto* view = narrative.ViewObject()->GetComponent<NarrativeView>();
    ASSERT_NE(view, nullptr);
    NarrativeTextView& bubble = *view->TextView;
    auto& input = engine::InputSystem::Current();
    const glm::vec2 at(360.0f, 1100.0f);
    struct Click {
        const char* what;
        int heldFrames;  // 0: pressed and released between two frames
    };
    const Click clicks[] = {
        {"a quick click", 0}, {"a click over two frames", 1}, {"a held click", 8}};
    const auto click = [&](const Click& c) {
        input.InjectMouseMove(at);
        input.InjectMouseButton(0, true, at);
        for (int i = 0; i < c.heldFrames; ++i) app->Step();
        input.InjectMouseButton(0, false, at);
        app->Step(3);
    };
    int lines = 0;
    for (int round = 0; round < 12 && narrative.CurrentDialog(); ++round) {
        const Click& c = clicks[static_cast<size_t>(round) % std::size(clicks)];
        SCOPED_TRACE(c.what);
        // A line that has only begun to type.
        if (!StepUntil([&] { return bubble.IsPlaying() && bubble.visibleCharCount() >= 1; },
                       4 * kSecond))
            break;
        const int step = narrative.DialogStep();
        const int line = view->textIndex();
        ASSERT_LT(bubble.visibleCharCount() + 8, bubble.Text->characterCount())
            << "the line is too short to click into";
        click(c);
        EXPECT_EQ(narrative.DialogStep(), step) << "the click left the step";
        EXPECT_EQ(view->textIndex(), line) << "the click skipped the line";
        EXPECT_FALSE(bubble.IsPlaying());
        EXPECT_EQ(bubble.visibleCharCount(), bubble.Text->characterCount());
        // Read; the next click goes on, to the next line or the next step.
        app->Step(kSecond / 2);
        EXPECT_EQ(view->textIndex(), line);
        click(c);
        EXPECT_TRUE(view->textIndex() == line + 1 || narrative.DialogStep() != step);
        ++lines;
    }
    EXPECT_GE(lines, 5) << "the dialog has fewer lines than it ships with";
}

// A tutorial of this test, added to the shipped ones while the game runs.
static void AddTutorial(const std::string& name, std::vector<TutorialStep> steps) {
    auto t = std::make_shared<TutorialDataConfig>();
    t->name = name;
    t->_priority = 50;
    t->_tutorialSteps = std::move(steps);
    ConfigsData::Tutorial()->tutorialDataConfigs.push_back(t);
}

DragDropTutorialWindow* PlayThroughTest::StartGuidedDrag(const TutorialStep& drag) {
    AddTutorial("GuidedDrag", {drag});
    Service::Tutorial().StartTutorial("GuidedDrag", false, -1);
    DragDropTutorialWindow* pointer = nullptr;
    StepUntil(
        [&] {
            pointer = hexpulse::test::TutorialPlayer::Open<DragDropTutorialWindow>();
            return pointer != nullptr;
        },
        4);
    return pointer;
}

// Under the tutorial's cover the board still gets its guided tap and drag, and nothing else: a
// drag that starts off the guided cell moves nothing, and the screens below get their input back.
TEST_F(PlayThroughTest, TheGuidedTapAndDragReachTheShippedBoardUnderTheCover) {
    ASSERT_TRUE(booted);
    Board* board = BoardHand::CurrentBoard();
    ASSERT_NE(board, nullptr);
    Cell* barracks = nullptr;
    for (const auto& [key, ref] : board->Grid())
        if (Cell* c = ref.get();
            c && !c->IsLocked && dynamic_cast<BuildingElement*>(c->CellElement.get()))
            barracks = c;
    ASSERT_NE(barracks, nullptr);
    auto* building = dynamic_cast<BuildingElement*>(barracks->CellElement.get());
    ASSERT_FALSE(building->costInfo->activeSelf());

    // A guided tap points at the grid position of its column and cube y: the cell drawn there,
    // in every column (from column 2 on, another cell carries those numbers as its layout
    // coordinate).
    {
        auto& probe = Service::UI().CreateWindow<ClickTutorialWindow>(WindowGroup::Overlay);
        for (const auto& [key, ref] : board->Grid()) {
            probe.SetupHexClick({ref->CubeIndex.x, ref->CubeIndex.y}, [] {});
            EXPECT_LT(glm::distance(probe.ClickPosition(), ref->transform().position()), 1e-3f)
                << key;
        }
        Service::UI().TryClose<ClickTutorialWindow>();
        app->Step(4);
    }

    TutorialStep tap;
    tap._uiTutorialInteractionType = UITutorialInteractionType::ClickOnHexMap;
    // A guided tap names its cell by column and cube y.
    tap.HexClickCoords = {barracks->CubeIndex.x, barracks->CubeIndex.y};
    AddTutorial("GuidedTap", {tap});
    hexpulse::test::TutorialPlayer player(*ui);
    Service::Tutorial().StartTutorial("GuidedTap", false, -1);
    ASSERT_TRUE(StepUntil(
        [] { return hexpulse::test::TutorialPlayer::Open<ClickTutorialWindow>() != nullptr; }, 4));
    // The HUD is locked while the hand points at the cell.
    EXPECT_FALSE(Click("NextStageButton"));
    ASSERT_TRUE(player.PlayToEnd());
    // The overlay took the tap and the board got it: the building's upgrade panel is open.
    EXPECT_TRUE(building->costInfo->activeSelf());
    app->Step(4);

    // The guided drag: the first bought node, from where it lands to the cell the step names.
    Service::Wallet().Add(CurrencyType::Gold, 100);
    ASSERT_TRUE(Click("BuyNodeButton"));
    Cell* gold = nullptr;
    for (const auto& [key, ref] : board->Grid())
        if (Cell* c = ref.get(); c && c->CellElement &&
                                 c->CellElement->gameObject().name() == std::string("GoldDeposit"))
            gold = c;
    ASSERT_NE(gold, nullptr);
    const TutorialStep drag = ShippedGuidedDrag();
    DragDropTutorialWindow* pointer = StartGuidedDrag(drag);
    ASSERT_NE(pointer, nullptr);
    Cell* start = ForcedStartCell(*board, drag.HexDragStartCoords);
    Cell* end = ForcedEndCell(*board, drag.HexDragEndCoords);
    ASSERT_TRUE(start && end && start->CellElement && !end->CellElement);
    // The hand runs from the cell the drag may start on to the cell it ends on.
    const auto near = [](const glm::vec3& a, const glm::vec3& b) {
        return glm::distance(a, b) < 1e-3f;
    };
    EXPECT_TRUE(near(pointer->DragStartPosition(), start->transform().position()))
        << "the hand starts off the cell the drag starts on";
    EXPECT_TRUE(near(pointer->DragEndPosition(), end->transform().position()))
        << "the hand ends off the cell the drag ends on";
    CellElement* node = start->CellElement.get();
    // Another element held and dragged under the cover stays where it is.
    hand->DragCell(*gold, *end);
    EXPECT_EQ(end->CellElement.get(), nullptr);
    EXPECT_TRUE(Service::Tutorial().IsTutorialRunning());
    ASSERT_TRUE(player.PlayToEnd());
    EXPECT_EQ(end->CellElement.get(), node);
    app->Step(4);
    // Nothing of the lesson is left: the HUD takes taps again.
    EXPECT_TRUE(Click("ExploreButton"));
}

// The guided drag's hand, loop by loop: its animator plays the press on the start cell from its
// first state, is switched off as the hand glides to the end cell, and the hand rests there before
// it starts over; all in game time, so a pause holds it.
TEST_F(PlayThroughTest, TheDragHandPressesOnItsAnimatorGlidesAndStartsOver) {
    ASSERT_TRUE(booted);
    Board* board = BoardHand::CurrentBoard();
    ASSERT_NE(board, nullptr);
    Service::Wallet().Add(CurrencyType::Gold, 100);
    ASSERT_TRUE(Click("BuyNodeButton"));
    DragDropTutorialWindow* pointer = StartGuidedDrag(ShippedGuidedDrag());
    ASSERT_NE(pointer, nullptr);
    engine::GameObject* pointing = pointer->tutorialHandParent.get();
    ASSERT_NE(pointing, nullptr);
    auto* animator = pointing->GetComponentInChildren<engine::Animator>(true);
    ASSERT_NE(animator, nullptr);
    const glm::vec2 from = tutorial_points::ToScreen(pointer->DragStartPosition());
    const glm::vec2 to = tutorial_points::ToScreen(pointer->DragEndPosition());
    ASSERT_GT(glm::distance(from, to), 50.0f);
    const auto at = [&] { return glm::vec2(pointing->transform().position()); };
    const auto pointerScale = [&] { return pointing->transform().Find("Pointer")->localScale().x; };

    // Time from the loop's start, in frames of 1/64 s.
    int frame = 0;
    const auto until = [&](float seconds) {
        const int target = static_cast<int>(seconds * kSecond);
        app->Step(target - frame);
        frame = target;
    };
    for (int loop = 0; loop < 2; ++loop) {
        SCOPED_TRACE(loop);
        const float start = loop * 2.5f;
        until(start + 0.25f);
        EXPECT_TRUE(animator->enabled()) << "the press is not playing";
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Press"));
        EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 0.1f)
            << "the animator did not start over from its first state";
        EXPECT_LT(pointerScale(), 0.9f) << "the finger is not pressed down";
        EXPECT_LT(glm::distance(at(), from), 1.0f);
        until(start + 1.25f);
        EXPECT_FALSE(animator->enabled()) << "the animator still runs while the hand glides";
        EXPECT_GT(glm::distance(at(), from), 10.0f);
        EXPECT_GT(glm::distance(at(), to), 10.0f);
        until(start + 2.25f);
        EXPECT_LT(glm::distance(at(), to), 1.0f) << "the hand does not rest on the end cell";
    }

    // Paused mid-glide, the hand stays where it is.
    until(5.0f + 1.0f);
    Service::GameFlow().PauseGame();
    const glm::vec2 held = at();
    app->Step(kSecond);
    EXPECT_EQ(at(), held);
    Service::GameFlow().UnpauseGame();
    app->Step(kSecond / 4);
    EXPECT_NE(at(), held);
    Service::Tutorial().StopTutorial();
}
