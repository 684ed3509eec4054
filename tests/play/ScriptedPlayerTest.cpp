// A scripted player: the whole game booted headless from an empty data folder and played the way a
// person plays it, only through taps on the screens and drags on the board. Its strategy is
// simple on purpose: before every wave it buys extender nodes while the gold lasts and drags each
// new one to the free cell next to the pulse network that is nearest to a building the network
// does not reach yet, then presses the next-stage button and waits for the wave's end. If the
// authored levels stop being winnable by such a player, these tests say which level failed.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/ui/Button.h"
#include "game/board/Board.h"
#include "game/board/BoardService.h"
#include "game/board/BuildingElement.h"
#include "game/board/Cell.h"
#include "game/board/PulseElement.h"
#include "game/boot/GameContent.h"
#include "game/core/ConfigPath.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/economy/CurrencyView.h"
#include "game/economy/WalletService.h"
#include "game/flow/BoardConfig.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/LevelService.h"
#include "game/input/CameraService.h"
#include "game/platform/ServerTimeConfig.h"
#include "game/screens/HomeWindow.h"
#include "game/screens/LevelCompletedWindow.h"
#include "game/screens/LevelFailedWindow.h"
#include "game/ui/ResourcesWindow.h"
#include "game/ui/UIService.h"
#include "tests/support/TestApp.h"
#include "tests/support/UiTestHelpers.h"

using namespace game;
using hexpulse::test::UiDriver;

namespace {

constexpr int kSecond = 64;  // frames of 1/64 s
// Longer than any authored wave lasts; a wave still running after this counts as a stuck game.
constexpr int kWaveBudget = 240 * kSecond;

GameState State() { return Service::GameFlow().State; }
LevelService& Levels() { return Service::Level(); }

template <typename T>
bool IsOpen() {
    if (!Service::Exists() || !Service::TryGet<UIService>()) return false;
    for (const auto& r : Service::UI().CurrentWindows())
        if (const Window* w = r.get(); w && typeid(*w) == typeid(T) && !w->IsClosing) return true;
    return false;
}

// The active board of the level being played.
Board* CurrentBoard() {
    auto* boards = Service::TryGet<BoardService>();
    return boards ? boards->GetBoard() : nullptr;
}


enum class Outcome { Won, Lost, Stuck };

class ScriptedPlayerTest : public ::testing::Test {
protected:
    // `drawn`: every frame is drawn offscreen at the phone's size, so it can be read back.
    explicit ScriptedPlayerTest(bool drawn = false) {
        hexpulse::test::TestAppOptions options;
        options.dataDir = data.path();
        app = std::make_unique<hexpulse::test::TestApp>(options);
        ui = std::make_unique<UiDriver>(app->app());
        if (drawn)
            renderer = &engine::render::RenderSystem::Install(
                app->app(), {engine::render::Backend::Offscreen, 720, 1280, "play"});
        ConfigsData::ResetForTests();
        RegisterGameContent();
        // The clock asks nobody: the test stays on this machine.
        engine::Resources::Inject(ConfigPath::ServerTime, std::make_shared<ServerTimeConfig>());
        engine::SceneLoader::LoadScene(Scenes::Preload);
        booted = StepUntil([] { return Service::TryGet<GameFlowService>() && InLevel(); }, 60 * kSecond);
    }
    ~ScriptedPlayerTest() override {
        ui.reset();
        app.reset();
        ConfigsData::ResetForTests();
    }

    static bool InLevel() {
        return State() == GameState::Prepare && CurrentBoard() && UiDriver::Find("NextStageButton") &&
               !UiDriver::Find("SceneLoadingWindow");
    }
    bool StepUntil(const std::function<bool()>& done, int frames) { return app->StepUntil(done, frames); }
    // The warnings and errors logged so far, for a failure's message.
    std::string Warnings() const {
        std::string out;
        for (const auto& line : app->log().Lines())
            if (line.type != engine::LogType::Log) out += line.message + "\n";
        return out;
    }

    glm::vec2 ScreenOf(const Cell& cell) const {
        const glm::vec3 p = Service::Camera().Camera()->WorldToScreenPoint(cell.transform().position());
        return {p.x, p.y};
    }

    // A tap on a button by its object path, with a finger or with the mouse.
    ::testing::AssertionResult Press(const char* path) {
        return withMouse ? ui->ClickButtonWithMouse(path) : ui->ClickButton(path);
    }
    void PointerDown(glm::vec2 p) {
        if (!withMouse) return ui->TouchDown(0, p);
        engine::InputSystem::Current().InjectMouseMove(p);
        engine::InputSystem::Current().InjectMouseButton(0, true, p);
    }
    void PointerMove(glm::vec2 p) {
        if (!withMouse) return ui->TouchMove(0, p);
        engine::InputSystem::Current().InjectMouseMove(p);
    }
    void PointerUp(glm::vec2 p) {
        if (!withMouse) return ui->TouchUp(0, p);
        engine::InputSystem::Current().InjectMouseButton(0, false, p);
    }

    // Held on `from` past the drag delay, moved over `to` in a few frames and let go there.
    void DragCell(const Cell& from, const Cell& to) {
        const glm::vec2 a = ScreenOf(from), b = ScreenOf(to);
        PointerDown(a);
        ui->Step();
        const int hold = static_cast<int>(ConfigsData::Board()->DragDelay * kSecond) + 4;
        for (int i = 0; i < hold; ++i) {
            PointerMove(a);
            ui->Step();
        }
        constexpr int steps = 8;
        for (int i = 1; i <= steps; ++i) {
            PointerMove(a + (b - a) * (static_cast<float>(i) / steps));
            ui->Step();
        }
        PointerUp(b);
        ui->Step(2);
    }

    // The cells the pulse network stands on: the sources and the extenders connected to them.
    static std::vector<Cell*> NetworkCells(const Board& board) {
        std::vector<Cell*> cells;
        for (const auto& [key, cell] : board.Grid()) {
            auto* p = cell ? dynamic_cast<PulseElement*>(cell->CellElement.get()) : nullptr;
            if (!p) continue;
            const bool connected = std::any_of(board.ConnectedPusleExtender.begin(), board.ConnectedPusleExtender.end(),
                                               [p](const auto& r) { return r.get() == p; });
            if (p->IsSource || connected) cells.push_back(cell.get());
        }
        return cells;
    }
    // Steps from the cell to the nearest of `to` over the board's own neighbour links, which are
    // the links the pulses follow.
    static int DistanceTo(const Cell& cell, const std::vector<Cell*>& to) {
        const Board* board = CurrentBoard();
        std::vector<const Cell*> frontier{&cell}, seen{&cell};
        for (int d = 0; d < 64 && !frontier.empty(); ++d) {
            std::vector<const Cell*> next;
            for (const Cell* c : frontier) {
                if (std::find(to.begin(), to.end(), c) != to.end()) return d;
                for (Cell* n : board->Neighbours(c))
                    if (n && std::find(seen.begin(), seen.end(), n) == seen.end()) seen.push_back(n), next.push_back(n);
            }
            frontier = std::move(next);
        }
        return std::numeric_limits<int>::max();
    }
    // Buildings further from the network than it feeds.
    static std::vector<Cell*> UnreachedBuildings(const Board& board) {
        const std::vector<Cell*> network = NetworkCells(board);
        const int range = ConfigsData::Board()->NeighbourRange;
        std::vector<Cell*> out;
        for (const auto& [key, cell] : board.Grid())
            if (cell && !cell->IsLocked && dynamic_cast<BuildingElement*>(cell->CellElement.get()) &&
                DistanceTo(*cell, network) > range)
                out.push_back(cell.get());
        return out;
    }

    // Moves the node on `node` to the free unlocked cell that touches the rest of the network and
    // is closest to a building the network does not reach. Leaves it where it is otherwise.
    void PlaceTowardsBuildings(Board& board, Cell& node) {
        const std::vector<Cell*> targets = UnreachedBuildings(board);
        if (targets.empty()) return;
        std::vector<Cell*> network = NetworkCells(board);
        std::erase(network, &node);
        Cell* best = nullptr;
        int bestDistance = DistanceTo(node, targets);
        for (const auto& [key, ref] : board.Grid()) {
            Cell* cell = ref.get();
            if (!cell || cell == &node || cell->IsLocked || !cell->IsInteractable() || cell->CellElement) continue;
            if (DistanceTo(*cell, network) != 1) continue;
            const int d = DistanceTo(*cell, targets);
            if (d < bestDistance) best = cell, bestDistance = d;
        }
        if (best) DragCell(node, *best);
    }

    static int Gold() { return Service::Wallet().GetAmountOf(CurrencyType::Gold); }
    void TapCell(const Cell& cell) {
        const glm::vec2 at = ScreenOf(cell);
        PointerDown(at);
        ui->Step();
        PointerUp(at);
        ui->Step(2);
    }

    // Buys offered cells, cheapest first, while the gold lasts: those that hold a building, or
    // the others, which give the network room to grow.
    void BuyOfferedCells(Board& board, bool buildings) {
        {
            while (true) {
                Cell* cheapest = nullptr;
                for (const auto& ref : board.ExploredCells()) {
                    Cell* cell = ref.get();
                    if (!cell || !cell->IsLocked || cell->UnlockCost < 0 || cell->UnlockCost > Gold()) continue;
                    if (buildings != (dynamic_cast<BuildingElement*>(cell->CellElement.get()) != nullptr)) continue;
                    if (DistanceTo(*cell, NetworkCells(board)) > ConfigsData::Board()->NeighbourRange + 9) continue;
                    if (!cheapest || cell->UnlockCost < cheapest->UnlockCost) cheapest = cell;
                }
                if (!cheapest) break;
                const int before = Gold();
                TapCell(*cheapest);
                if (Gold() == before) return;  // the tap bought nothing: leave the rest
                ++boughtCells;
            }
        }
    }

    // Spends the gold: offered buildings first, then nodes, each placed towards the buildings.
    void BuildBeforeWave() {
        Board* board = CurrentBoard();
        ASSERT_NE(board, nullptr);
        BuyOfferedCells(*board, true);
        for (int n = 0; n < 12; ++n) {
            if (Gold() < ConfigsData::Board()->BuyNodeCost(Service::BoardService().NodePurchasedCount)) break;
            std::vector<Cell*> before;
            for (const auto& [key, cell] : board->Grid())
                if (cell && cell->CellElement) before.push_back(cell.get());
            ASSERT_TRUE(Press("BuyNodeButton"));
            Cell* placed = nullptr;
            for (const auto& [key, cell] : board->Grid())
                if (cell && cell->CellElement && std::find(before.begin(), before.end(), cell.get()) == before.end())
                    placed = cell.get();
            if (!placed) break;
            ++bought;
            PlaceTowardsBuildings(*board, *placed);
        }
    }

    // Plays the level under way to its end; `build` says whether the player buys and places.
    // A game that stops answering is a failure saying where it stopped.
    Outcome PlayLevel(bool build) {
        while (true) {
            if (!StepUntil([] { return InLevel(); }, 20 * kSecond)) {
                ADD_FAILURE() << "no preparation to play in, state " << static_cast<int>(State());
                return Outcome::Stuck;
            }
            const int wave = Levels().CurrentWaveId();
            const int gold = Service::Wallet().GetAmountOf(CurrencyType::Gold);
            const int level = Levels().CurrentLevelNo();
            const int boughtBefore = bought, cellsBefore = boughtCells;
            if (build) BuildBeforeWave();
            if (::testing::Test::HasFatalFailure()) return Outcome::Stuck;
            const int start = engine::Time::frameCount;
            int buildings = 0;
            for (const auto& [key, cell] : CurrentBoard()->Grid())
                if (cell && !cell->IsLocked && dynamic_cast<BuildingElement*>(cell->CellElement.get())) ++buildings;
            const int reached = buildings - static_cast<int>(UnreachedBuildings(*CurrentBoard()).size());
            if (auto pressed = Press("NextStageButton"); !pressed) {
                ADD_FAILURE() << pressed.message();
                return Outcome::Stuck;
            }
            if (!StepUntil([] { return State() != GameState::Gameplay; }, kWaveBudget)) {
                ADD_FAILURE() << "wave " << wave << " did not end, state " << static_cast<int>(State()) << "\n"
                              << Warnings();
                return Outcome::Stuck;
            }
            journal += fmt::format("level {} wave {}: gold {}, {} cells and {} nodes bought, {} of {} buildings "
                                   "reached, {} s, state {}\n",
                                   level, wave, gold, boughtCells - cellsBefore, bought - boughtBefore, reached, buildings,
                                   (engine::Time::frameCount - start) / kSecond, static_cast<int>(State()));
            if (State() == GameState::Won) return Outcome::Won;
            if (State() == GameState::Lost) return Outcome::Lost;
        }
    }

    // From a result window to the next level, through the lobby's start button.
    ::testing::AssertionResult ContinueToNextLevel() {
        if (!StepUntil([] { return IsOpen<LevelCompletedWindow>() || IsOpen<LevelFailedWindow>(); }, 5 * kSecond))
            return ::testing::AssertionFailure() << "no result window";
        if (auto pressed = Press("ContinueButton"); !pressed) return pressed;
        if (!StepUntil([] { return State() == GameState::Lobby && UiDriver::Find("StartButton"); }, 10 * kSecond))
            return ::testing::AssertionFailure() << "no lobby, state " << static_cast<int>(State()) << "\n" << Warnings();
        if (!IsOpen<HomeWindow>()) return ::testing::AssertionFailure() << "no home window";
        if (auto pressed = Press("StartButton"); !pressed) return pressed;
        // A level may open with the search for an opponent; it goes on by itself.
        if (!StepUntil([] { return InLevel(); }, 20 * kSecond))
            return ::testing::AssertionFailure() << "the next level did not open, state " << static_cast<int>(State());
        return ::testing::AssertionSuccess();
    }

    hexpulse::test::TempDir data;
    std::unique_ptr<hexpulse::test::TestApp> app;
    std::unique_ptr<UiDriver> ui;
    bool booted = false;
    bool withMouse = false;
    int bought = 0;       // extender nodes bought so far
    int boughtCells = 0;  // offered cells bought so far
    std::string journal;  // a line per wave played, for the failures' messages  // the mouse instead of a finger, for taps and drags alike
    engine::render::RenderSystem* renderer = nullptr;
};

class DrawnPlayTest : public ScriptedPlayerTest {
protected:
    DrawnPlayTest() : ScriptedPlayerTest(true) {}
};

// The first levels a person meets, one after the other on one data folder.
TEST_F(ScriptedPlayerTest, WinsTheFirstLevels) {
    ASSERT_TRUE(booted);
    constexpr int kLevels = 5;
    for (int level = 1; level <= kLevels; ++level) {
        ASSERT_EQ(Levels().CurrentLevelNo(), level);
        const Outcome outcome = PlayLevel(true);
        ASSERT_EQ(outcome, Outcome::Won) << "level " << level << " ended "
                                         << (outcome == Outcome::Lost ? "lost" : "stuck") << "\n" << journal;
        EXPECT_EQ(Levels().CurrentLevelNo(), level + 1);
        if (level < kLevels) {
            ASSERT_TRUE(ContinueToNextLevel()) << "after level " << level << "\n" << journal;
        }
    }
}

// Level 1 played with the mouse alone, then level 2 left to the enemies.
TEST_F(ScriptedPlayerTest, AnIdlePlayerLosesTheSecondLevel) {
    ASSERT_TRUE(booted);
    withMouse = true;
    ASSERT_EQ(PlayLevel(true), Outcome::Won);
    ASSERT_TRUE(ContinueToNextLevel());
    ASSERT_EQ(Levels().CurrentLevelNo(), 2);
    EXPECT_EQ(PlayLevel(false), Outcome::Lost);
    EXPECT_EQ(Levels().CurrentLevelNo(), 2);
}

}  // namespace

// The board in the middle of the first wave, as the player sees it: drawn, with more than a
// handful of colours across the screen. HEXPULSE_SHOTS=DIR keeps the picture (docs/ holds one).
TEST_F(DrawnPlayTest, TheFirstWaveIsDrawn) {
    ASSERT_TRUE(booted);
    BuildBeforeWave();
    ASSERT_TRUE(Press("NextStageButton"));
    app->Step(6 * kSecond);
    ASSERT_EQ(State(), GameState::Gameplay);
    // One row of wallet counters over the battle, the HUD's: the deposits' payouts must not bring
    // up the lobby's bar on top of it.
    std::vector<CurrencyType> counters;
    for (const auto& r : Service::UI().CurrentWindows())
        if (const Window* w = r.get(); w && !w->IsClosing)
            for (const CurrencyView* view : w->GetComponentsInChildren<CurrencyView>())
                counters.push_back(view->_currencyType);
    EXPECT_EQ(counters, (std::vector<CurrencyType>{CurrencyType::Gold, CurrencyType::Wood, CurrencyType::Crystal}));
    EXPECT_FALSE(IsOpen<ResourcesWindow>());
    if (const char* dir = std::getenv("HEXPULSE_SHOTS")) {
        ASSERT_TRUE(renderer->SaveScreenshot(std::filesystem::path(dir) / "battle-level-1.png"));
    }
    std::set<uint32_t> colours;
    for (int y = 40; y < 1280; y += 80)
        for (int x = 20; x < 720; x += 60)
            if (auto p = renderer->ReadPixel(x, y)) colours.insert(p->r << 16 | p->g << 8 | p->b);
    EXPECT_GT(colours.size(), 6u);
}
