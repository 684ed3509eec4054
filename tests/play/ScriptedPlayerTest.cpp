// A scripted player: the whole game booted headless from an empty data folder and played the way a
// person plays it, only through taps on the screens and drags on the board. Its strategy is
// simple on purpose: before every wave it buys extender nodes while the gold lasts and drags each
// new one to the free cell next to the pulse network that is nearest to a building the network
// does not reach yet, then presses the next-stage button and waits for the wave's end. If the
// authored levels stop being winnable by such a player, these tests say which level failed.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/ui/Button.h"
#include "game/battle/BattleService.h"
#include "game/battle/TroopActor.h"
#include "game/board/Board.h"
#include "game/board/BoardService.h"
#include "game/board/BuildingElement.h"
#include "game/board/Cell.h"
#include "game/board/PulseElement.h"
#include "game/boot/GameContent.h"
#include "game/core/ConfigPath.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/core/save/SaveNames.h"
#include "game/core/save/SaveService.h"
#include "game/economy/ActorData.h"
#include "game/economy/CurrencyView.h"
#include "game/economy/UpgradesService.h"
#include "game/economy/WalletService.h"
#include "game/flow/BoardConfig.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/LevelService.h"
#include "game/onboarding/tutorial/TutorialService.h"
#include "game/platform/ServerTimeConfig.h"
#include "game/screens/HomeWindow.h"
#include "game/screens/LevelCompletedWindow.h"
#include "game/screens/LevelFailedWindow.h"
#include "game/screens/TroopUpgradeWindow.h"
#include "game/ui/ResourcesWindow.h"
#include "game/ui/UIService.h"
#include "tests/support/BoardHand.h"
#include "tests/support/TestApp.h"
#include "tests/support/TutorialPlayer.h"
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

using hexpulse::test::BoardHand;
Board* CurrentBoard() { return BoardHand::CurrentBoard(); }

enum class Outcome { Won, Lost, Stuck };

// The save of a player who knows the game (every tutorial done) and stands at `level` without
// having bought anything, written before the game boots on it. The level service needs the
// funnel to take the number, so the settings are loaded for the write and dropped again.
void SaveStartingAt(hexpulse::test::TestApp& app, int level) {
    if (level <= 1) {
        hexpulse::test::SaveCompletedTutorials();
        return;
    }
    auto load = ConfigsData::Create();
    app.StepUntil([&] { return load.IsCompleted(); }, 30);
    load.GetResult();
    auto registry = Service::Create();
    Service::Register(std::make_shared<SaveService>());
    auto tutorials = std::make_shared<TutorialService>();
    Service::Register(tutorials);
    tutorials->_completedTutorials = hexpulse::test::kShippedTutorials;
    auto levels = std::make_shared<LevelService>();
    Service::Register(levels);
    levels->SetCurrentLevelNo(level);
    Service::Save().SaveGame(SaveNames::DefaultSave);
    registry->DeInit();
    ConfigsData::ResetForTests();
}

// The player and the game it plays, on a data folder of its own; one at a time, since the game
// is the current application while it lives.
class ScriptedPlayer {
public:
    // `drawn`: every frame is drawn offscreen at the phone's size, so it can be read back.
    // `firstLevel`: the game boots into that level, as for a player who got there buying nothing.
    explicit ScriptedPlayer(bool drawn = false, uint32_t seed = 12345, int firstLevel = 1)
        : startLevel(firstLevel) {
        hexpulse::test::TestAppOptions options;
        options.dataDir = data.path();
        options.seed = seed;
        // Content being tuned may be played from a copy of the assets.
        if (const char* assets = std::getenv("HEXPULSE_ASSETS"); assets && *assets)
            options.assetsDir = assets;
        app = std::make_unique<hexpulse::test::TestApp>(options);
        ui = std::make_unique<UiDriver>(app->app());
        hand = std::make_unique<BoardHand>(*ui);
        if (drawn)
            renderer = &engine::render::RenderSystem::Install(
                app->app(), {engine::render::Backend::Offscreen, 720, 1280, "play"});
        ConfigsData::ResetForTests();
        RegisterGameContent();
        // The clock asks nobody: the test stays on this machine.
        engine::Resources::Inject(ConfigPath::ServerTime, std::make_shared<ServerTimeConfig>());
        // The player knows the game: the tutorials are done (the end-to-end tests follow them).
        SaveStartingAt(*app, startLevel);
        engine::SceneLoader::LoadScene(Scenes::Preload);
        // The clock's name lookup answers from a thread of its own, raced against a real-time
        // timeout: on a busy machine the boot's frames can run out before either comes, so the
        // boot may go on for some seconds of real time after them.
        const auto inLevel = [] { return Service::TryGet<GameFlowService>() && InLevel(); };
        booted = StepUntil(inLevel, 60 * kSecond) || app->StepUntilReal(inLevel, 20.0);
    }
    virtual ~ScriptedPlayer() {
        hand.reset();
        ui.reset();
        app.reset();
        ConfigsData::ResetForTests();
    }

    static bool InLevel() {
        return State() == GameState::Prepare && CurrentBoard() &&
               UiDriver::Find("NextStageButton") && !UiDriver::Find("SceneLoadingWindow");
    }
    bool StepUntil(const std::function<bool()>& done, int frames) {
        return app->StepUntilSettled(done, frames);
    }
    // The warnings and errors logged so far, for a failure's message.
    std::string Warnings() const {
        std::string out;
        for (const auto& line : app->log().Lines())
            if (line.type != engine::LogType::Log) out += line.message + "\n";
        return out;
    }

    static int Gold() { return Service::Wallet().GetAmountOf(CurrencyType::Gold); }
    // Buys offered cells, cheapest first, while the gold lasts: those that hold a building, or
    // the others, which give the network room to grow.
    void BuyOfferedCells(Board& board, bool buildings) {
        {
            while (true) {
                Cell* cheapest = nullptr;
                for (const auto& ref : board.ExploredCells()) {
                    Cell* cell = ref.get();
                    if (!cell || !cell->IsLocked || cell->UnlockCost < 0 ||
                        cell->UnlockCost > Gold())
                        continue;
                    if (buildings !=
                        (dynamic_cast<BuildingElement*>(cell->CellElement.get()) != nullptr))
                        continue;
                    const int range = ConfigsData::Board()->NeighbourRange + 9;
                    if (BoardHand::DistanceTo(*cell, BoardHand::NetworkCells(board)) > range)
                        continue;
                    if (!cheapest || cell->UnlockCost < cheapest->UnlockCost) cheapest = cell;
                }
                if (!cheapest) break;
                const int before = Gold();
                hand->TapCell(*cheapest);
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
            if (Gold() <
                ConfigsData::Board()->BuyNodeCost(Service::BoardService().NodePurchasedCount))
                break;
            if (!hand->BuyAndPlaceNode(*board)) break;
            ++bought;
        }
    }

    // Plays the level under way to its end; `build` says whether the player buys and places.
    // A game that stops answering is a failure saying where it stopped.
    Outcome PlayLevel(bool build) {
        while (true) {
            if (!StepUntil([] { return InLevel() || IsOpen<LevelFailedWindow>(); }, 20 * kSecond)) {
                ADD_FAILURE() << "no preparation to play in, state " << static_cast<int>(State());
                return Outcome::Stuck;
            }
            // A shot still flying when the wave's last enemy fell can take the last source in
            // the pause after the wave: the level is lost all the same.
            if (IsOpen<LevelFailedWindow>()) {
                journal += "  lost after the wave, state " +
                           std::to_string(static_cast<int>(State())) + "\n";
                return Outcome::Lost;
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
                if (cell && !cell->IsLocked &&
                    dynamic_cast<BuildingElement*>(cell->CellElement.get()))
                    ++buildings;
            const int reached =
                buildings - static_cast<int>(BoardHand::UnreachedBuildings(*CurrentBoard()).size());
            if (auto pressed = hand->Press("NextStageButton"); !pressed) {
                ADD_FAILURE() << pressed.message();
                return Outcome::Stuck;
            }
            if (!StepUntil(
                    [this] {
                        NoteOwnTroops();
                        return State() != GameState::Gameplay;
                    },
                    kWaveBudget)) {
                ADD_FAILURE() << "wave " << wave << " did not end, state "
                              << static_cast<int>(State()) << "\n"
                              << Warnings();
                return Outcome::Stuck;
            }
            journal += fmt::format(
                "level {} wave {}: gold {}, {} cells and {} nodes bought, {} of {} buildings "
                "reached, {} s, state {}\n",
                level, wave, gold, boughtCells - cellsBefore, bought - boughtBefore, reached,
                buildings, (engine::Time::frameCount - start) / kSecond, static_cast<int>(State()));
            if (State() == GameState::Won) return Outcome::Won;
            if (State() == GameState::Lost) return Outcome::Lost;
        }
    }

    // From a result window to the next level, through the lobby's start button; a shopping player
    // visits the shop on the way.
    ::testing::AssertionResult ContinueToNextLevel(bool shop = true) {
        if (!StepUntil([] { return IsOpen<LevelCompletedWindow>() || IsOpen<LevelFailedWindow>(); },
                       5 * kSecond))
            return ::testing::AssertionFailure() << "no result window";
        if (auto pressed = hand->Press("ContinueButton"); !pressed) return pressed;
        if (!StepUntil([] { return State() == GameState::Lobby && UiDriver::Find("StartButton"); },
                       10 * kSecond))
            return ::testing::AssertionFailure()
                   << "no lobby, state " << static_cast<int>(State()) << "\n"
                   << Warnings();
        if (!IsOpen<HomeWindow>()) return ::testing::AssertionFailure() << "no home window";
        if (shop)
            if (auto shopped = VisitShop(); !shopped) return shopped;
        if (auto pressed = hand->Press("StartButton"); !pressed) return pressed;
        // A level may open with the search for an opponent; it goes on by itself.
        if (!StepUntil([] { return InLevel(); }, 20 * kSecond))
            return ::testing::AssertionFailure()
                   << "the next level did not open, state " << static_cast<int>(State());
        return ::testing::AssertionSuccess();
    }

    // The level and health of the player's own troops on the board, by definition (the shop's
    // upgrades must reach the fight).
    void NoteOwnTroops() {
        auto* battle = Service::TryGet<BattleService>();
        auto config = ConfigsData::Upgrades();
        if (!battle || !config) return;
        for (const auto& ref : battle->AllTroops()) {
            const TroopActor* troop = ref.get();
            if (!troop || !troop->Data) continue;
            for (const auto& own : config->TroopDatas())
                if (own.get() == troop->Data.get()) {
                    auto& [level, health] = fought[own->name];
                    level = std::max(level, troop->Level);
                    health = std::max(health, troop->ActorStats.Health);
                }
        }
    }

    // The shop tab, then every troop upgrade the coins cover, tapped on its card, then back to the
    // play tab. Only cards the list shows can be tapped; the player does not scroll.
    ::testing::AssertionResult VisitShop() {
        if (auto pressed = hand->Press("ShopTab"); !pressed) return pressed;
        TroopUpgradeWindow* shop = nullptr;
        if (!StepUntil(
                [&] {
                    for (const auto& r : Service::UI().CurrentWindows())
                        if (auto* w = dynamic_cast<TroopUpgradeWindow*>(r.get()))
                            shop = w->cardItems().empty() ? nullptr : w;
                    return shop != nullptr;
                },
                2 * kSecond))
            return ::testing::AssertionFailure() << "the shop did not open";
        ui->Step(3);  // the cards settle
        for (bool boughtOne = true; boughtOne;) {
            boughtOne = false;
            for (const auto& ref : shop->cardItems()) {
                CardItem* card = ref.get();
                if (!card || !std::dynamic_pointer_cast<ActorData>(card->upgradeData())) continue;
                CardUpgradeButton* price = card->UpgradeButton.get();
                if (!price || !price->gameObject().activeInHierarchy() ||
                    !price->button->interactable())
                    continue;
                const int before = Service::Upgrades().GetUpgradeLevel(*card->upgradeData());
                if (!hand->Press(PathOf(price->gameObject()))) continue;  // scrolled out of view
                if (Service::Upgrades().GetUpgradeLevel(*card->upgradeData()) == before + 1) {
                    journal += fmt::format("  shop: {0} to level {1}\n",
                                           card->upgradeData()->DisplayedName, before + 1);
                    ++upgradesBought;
                    boughtOne = true;
                }
            }
        }
        if (auto pressed = hand->Press("PlayTab"); !pressed) return pressed;
        if (!StepUntil([] { return UiDriver::Find("StartButton") != nullptr; }, 2 * kSecond))
            return ::testing::AssertionFailure() << "no menu after the shop";
        return ::testing::AssertionSuccess();
    }

    static std::string PathOf(const engine::GameObject& go) {
        std::string path = go.name();
        for (const engine::Transform* t = go.transform().parent(); t; t = t->parent())
            path = t->gameObject().name() + "/" + path;
        return path;
    }

    const int startLevel;
    hexpulse::test::TempDir data;
    std::unique_ptr<hexpulse::test::TestApp> app;
    std::unique_ptr<UiDriver> ui;
    std::unique_ptr<BoardHand> hand;
    bool booted = false;
    int bought = 0;                                     // extender nodes bought so far
    int boughtCells = 0;                                // offered cells bought so far
    int upgradesBought = 0;                             // troop upgrades bought in the shop
    std::map<std::string, std::pair<int, int>> fought;  // own troops: highest level and health
    std::string journal;  // a line per wave played, for the failures' messages
    engine::render::RenderSystem* renderer = nullptr;
};

class ScriptedPlayerTest : public ::testing::Test, public ScriptedPlayer {
protected:
    explicit ScriptedPlayerTest(bool drawn = false) : ScriptedPlayer(drawn) {}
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
                                         << (outcome == Outcome::Lost ? "lost" : "stuck") << "\n"
                                         << journal;
        EXPECT_EQ(Levels().CurrentLevelNo(), level + 1);
        if (level < kLevels) {
            ASSERT_TRUE(ContinueToNextLevel()) << "after level " << level << "\n" << journal;
        }
    }
    // The coins of the levels bought troop upgrades between them, and the upgraded troops fought
    // with their new numbers: the swordsmen of the later levels are tougher than the first ones.
    EXPECT_GE(upgradesBought, 2) << journal;
    const auto swordsman = fought.find("Swordsman");
    ASSERT_NE(swordsman, fought.end()) << journal;
    EXPECT_GE(swordsman->second.first, 2) << journal;
    EXPECT_GT(swordsman->second.second, 100) << "level 1 has 100 health\n" << journal;
    if (std::getenv("HEXPULSE_JOURNAL")) {
        std::cout << journal;
        for (const auto& [name, seen] : fought)
            std::cout << fmt::format("  fought: {0} level {1}, health {2}\n", name, seen.first,
                                     seen.second);
    }
}

// Level 1 played with the mouse alone, then level 2 left to the enemies.
TEST_F(ScriptedPlayerTest, AnIdlePlayerLosesTheSecondLevel) {
    ASSERT_TRUE(booted);
    hand->withMouse = true;
    ASSERT_EQ(PlayLevel(true), Outcome::Won);
    ASSERT_TRUE(ContinueToNextLevel(false));  // nor does it shop
    ASSERT_EQ(Levels().CurrentLevelNo(), 2);
    EXPECT_EQ(PlayLevel(false), Outcome::Lost);
    EXPECT_EQ(Levels().CurrentLevelNo(), 2);
}

// The levels over many seeds, one after the other in one test so that the rule holds over all of
// them: CI plays levels 1 to 5 on five seeds; HEXPULSE_SEEDS=N plays N seeds and
// HEXPULSE_LEVELS=8 goes on to level 8 (bench/level_seeds prints the table of 20 that way);
// HEXPULSE_JOURNAL prints each seed's waves. The idle player is cheap (a level each, lost early)
// and plays every level from the second to the last authored one on every seed.
int EnvCount(const char* name, int fallback, int most) {
    const char* asked = std::getenv(name);
    return asked ? std::clamp(std::atoi(asked), 1, most) : fallback;
}

std::vector<uint32_t> Seeds() {
    const int n = EnvCount("HEXPULSE_SEEDS", 5, 1000);
    std::vector<uint32_t> seeds;
    for (int i = 0; i < n; ++i) seeds.push_back(1000u + 7919u * static_cast<uint32_t>(i));
    return seeds;
}

constexpr int kFirstLevels = 5;  // held to nine wins in ten; the levels after them are harder
constexpr int kLastLevel = 8;    // the funnel's first pass through its looped groups ends here

struct LevelTally {
    int reached = 0;  // seeds whose play-through came to the level
    int won = 0;
    double healthLeft = 0;  // the sources' share of health left at the wins, summed
    int idlePlayed = 0;
    int idleLost = 0;
};

// Losses a level may have over `seeds` first attempts: one in ten for the first levels, three in
// ten for the later ones, and at least one either way, so that five seeds judge as fairly as
// twenty (no loss at all in five would ask more than nine in ten).
int LossesAllowed(int level, int seeds) {
    return std::max(1, seeds * (level <= kFirstLevels ? 1 : 3) / 10);
}

class SeededPlayer : public ScriptedPlayer {
public:
    explicit SeededPlayer(uint32_t seed, int firstLevel = 1)
        : ScriptedPlayer(false, seed, firstLevel) {}

    static double SourcesHealthLeft() {
        Board* board = CurrentBoard();
        if (!board) return 0;
        double left = 0;
        int sources = 0;
        for (const auto& ref : board->PulseSources)
            if (const PulseElement* source = ref.get())
                if (const Health* h = source->GetHealth()) {
                    left += h->Percent();
                    ++sources;
                }
        return sources ? left / sources : 0;
    }

    // Levels 1 to `levels` in a row; a lost level is played again (up to twice more) so the later
    // levels still get their turn, and the table counts the first attempt only. A level never won
    // ends the play-through.
    void PlayLevels(int levels, std::map<int, LevelTally>& table) {
        for (int level = 1; level <= levels; ++level) {
            bool won = false;
            for (int attempt = 0; attempt < 3 && !won; ++attempt) {
                ASSERT_EQ(Levels().CurrentLevelNo(), level);
                const Outcome outcome = PlayLevel(true);
                ASSERT_NE(outcome, Outcome::Stuck) << "level " << level << "\n" << journal;
                won = outcome == Outcome::Won;
                if (attempt == 0) ++table[level].reached;
                if (attempt == 0 && won) {
                    ++table[level].won;
                    table[level].healthLeft += SourcesHealthLeft();
                }
                if (level == levels && won) return;
                ASSERT_TRUE(ContinueToNextLevel()) << "after level " << level << "\n" << journal;
            }
            if (!won) return;
        }
    }

    // The level the game booted into, left to the enemies: no upgrade bought before it, nothing
    // bought in it, each wave started as soon as it is offered.
    void PlayIdle(LevelTally& t) {
        ASSERT_EQ(Levels().CurrentLevelNo(), startLevel);
        const Outcome outcome = PlayLevel(false);
        ASSERT_NE(outcome, Outcome::Stuck) << journal;
        ++t.idlePlayed;
        t.idleLost += outcome == Outcome::Lost ? 1 : 0;
        if (outcome != Outcome::Lost) journal += "  (the idle player won it)\n";
    }
};

// Every level is won on nine seeds in ten (the later ones on seven), and the idle player loses
// every level after the first on every seed.
TEST(Seeds, EveryLevelIsFairOverTheSeeds) {
    const int levels = EnvCount("HEXPULSE_LEVELS", kFirstLevels, kLastLevel);
    std::map<int, LevelTally> table;
    for (const uint32_t seed : Seeds()) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        {
            SeededPlayer player(seed);
            ASSERT_TRUE(player.booted);
            player.PlayLevels(levels, table);
            if (std::getenv("HEXPULSE_JOURNAL"))
                std::cout << "seed " << seed << "\n" << player.journal;
        }
        if (::testing::Test::HasFatalFailure()) return;
        for (int level = 2; level <= kLastLevel; ++level) {
            SCOPED_TRACE(fmt::format("idle on level {}", level));
            SeededPlayer idle(seed, level);
            ASSERT_TRUE(idle.booted);
            idle.PlayIdle(table[level]);
            if (std::getenv("HEXPULSE_JOURNAL"))
                std::cout << "seed " << seed << ", idle\n" << idle.journal;
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
    // A level a seed never reached counts as lost on it. Levels past those played by the shopping
    // player show the idle column alone.
    const int seeds = static_cast<int>(Seeds().size());
    std::string out = "level  won/reached/seeds  sources' health left  idle lost/played\n";
    bool fair = true;
    for (int level = 1; level <= kLastLevel; ++level) {
        const LevelTally& t = table[level];
        if (level <= levels)
            out += fmt::format("{:5}  {:4}/{:2}/{:<8}  {:20.0f}%", level, t.won, t.reached, seeds,
                               t.won ? 100.0 * t.healthLeft / t.won : 0.0);
        else out += fmt::format("{:5}  {:>16}  {:>21}", level, "-", "-");
        if (t.idlePlayed) out += fmt::format("  {:4}/{}", t.idleLost, t.idlePlayed);
        out += "\n";
        if (level <= levels) fair = fair && seeds - t.won <= LossesAllowed(level, seeds);
        fair = fair && t.idleLost == t.idlePlayed;
    }
    std::printf("%s", out.c_str());
    EXPECT_TRUE(fair) << out;
}

}  // namespace

// The board in the middle of the first wave, as the player sees it: drawn, with more than a
// handful of colours across the screen. HEXPULSE_SHOTS=DIR keeps the picture (docs/ holds one).
TEST_F(DrawnPlayTest, TheFirstWaveIsDrawn) {
    ASSERT_TRUE(booted);
    BuildBeforeWave();
    ASSERT_TRUE(hand->Press("NextStageButton"));
    app->Step(6 * kSecond);
    ASSERT_EQ(State(), GameState::Gameplay);
    // One row of wallet counters over the battle, the HUD's: the deposits' payouts must not bring
    // up the lobby's bar on top of it.
    std::vector<CurrencyType> counters;
    for (const auto& r : Service::UI().CurrentWindows())
        if (const Window* w = r.get(); w && !w->IsClosing)
            for (const CurrencyView* view : w->GetComponentsInChildren<CurrencyView>())
                counters.push_back(view->_currencyType);
    EXPECT_EQ(counters, (std::vector<CurrencyType>{CurrencyType::Gold, CurrencyType::Wood,
                                                   CurrencyType::Crystal}));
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
