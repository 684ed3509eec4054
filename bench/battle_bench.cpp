// One headless frame of the heaviest battle on the largest board of the level funnel (its shipped
// layout, every source pulsing), with 150 troops of both teams, most of them walking to their
// targets, and 50 projectiles always in flight.
//   ninja -C build/default bench_battle && build/default/bench/bench_battle
// Goal: the whole frame under 0.33 ms on one core (2% of a 60 fps frame; frame_of_goal below 1),
// and no allocation per frame once it runs steady.
// Counters (microseconds per frame): frame (everything), targeting (the troops' state machines
// and target queries), pulses (the sources' timers, bounces and ring walks: the frame with the
// board's pulses minus the same battle once they have stopped), crowd (the navigation crowd
// step) and projectiles (their flight), and the allocations per frame: over all frames, and over
// the steady frames, those that made no new object (a building's troop is always a new object,
// and a pool grows when more of its items are out at once than ever before).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/backend/SdlBackend.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "game/battle/BattleService.h"
#include "game/battle/ProjectileBase.h"
#include "game/battle/Teams.h"
#include "game/battle/TroopActor.h"
#include "game/board/Board.h"
#include "game/board/BoardService.h"
#include "game/board/PulseElement.h"
#include "game/boot/GameContent.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/core/pools/PoolsService.h"
#include "game/core/save/SaveService.h"
#include "game/economy/ActorData.h"
#include "game/economy/WalletService.h"
#include "game/flow/BoardLayoutSO.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/LevelFunnelConfig.h"
#include "game/flow/LevelService.h"
#include "game/input/CameraService.h"
#include "game/screens/GameplayWindow.h"
#include "game/ui/UIService.h"
#include "game/ui/WindowGroup.h"
#include "tests/support/AllocationCount.h"
#include "tests/support/TestApp.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Battle {
    hexpulse::test::TestApp app;
    game::BattleService* battle = nullptr;
    game::Board* board = nullptr;
    std::vector<engine::Ref<game::TroopActor>> troops;
    std::vector<engine::Ref<game::ProjectileBase>> shots;
    std::vector<glm::vec3> homes;
    size_t nextSentBack = 0;
    long sendBackClock = 0;

    Battle() {
        game::ConfigsData::ResetForTests();
        game::RegisterGameContent();
        auto load = game::ConfigsData::Create();
        app.StepUntil([&] { return load.IsCompleted(); }, 30);
        game::Service::Create();
        auto add = [](auto service) {
            auto* raw = service.get();
            game::Service::Register(std::move(service));
            return raw;
        };
        add(std::make_shared<game::SaveService>());
        add(std::make_shared<game::WalletService>());
        add(std::make_shared<game::UIService>());
        add(std::make_shared<game::PoolsService>());
        add(std::make_shared<game::GameFlowService>());
        add(std::make_shared<game::LevelService>());
        add(std::make_shared<game::BoardService>());
        add(std::make_shared<game::CameraService>());
        battle = add(std::make_shared<game::BattleService>());
        game::Service::Level().SetCurrentLevelNo(2);
        engine::Random::InitState(3);
        auto go = engine::Instantiate("Board");
        board = go->GetComponent<game::Board>();
        game::Service::BoardService().AssignBoardmanager(board);
        board->Initialize(LargestBoard());
        // Sources that cannot fall, so the fight and the pulses go on for as long as the run.
        for (auto& source : board->PulseSources)
            if (source) source->_isImmortal = true;
        board->CheckForNewConnections();
        game::Service::GameFlow().SetState(game::GameState::Gameplay);
        battle->CreateBattleGrid();

        auto sword = engine::Resources::Load<game::ActorData>("Configs/Upgrades/Troops/Swordsman");
        auto grunt = engine::Resources::Load<game::ActorData>("Configs/Enemies/Grunt");
        // The player's troops around the sources, the enemy's at their spawn: they walk to meet.
        const glm::vec3 home = board->PulseSources.at(0)->transform().position();
        const glm::vec3 spawn = board->EnemySpawnPosition();
        for (int i = 0; i < 150; ++i) {
            const bool player = i % 2 == 0;
            auto& data = player ? sword : grunt;
            game::TroopActor* t = battle->GetTroop(*data);
            const glm::vec3 around =
                (player ? home : spawn) + glm::vec3(engine::Random::Range(-1.5f, 1.5f), 0.0f,
                                                    engine::Random::Range(-1.5f, 1.5f));
            const glm::vec3 at = board->GetClosestWalkablePosition(around);
            homes.push_back(at);
            t->transform().SetPosition(at);
            t->Init(data, player ? game::Teams::Player : game::Teams::Enemy, 1);
            // Tough enough to fight the whole run; armour low enough that every hit lands.
            t->ApplyStatsMultiplier(1000.0f);
            t->ActorStats.Armor = 0;
            t->ActorStats.Damage = 1;
            battle->AddTroop(*t);
            troops.emplace_back(t);
        }
        for (int i = 0; i < 50; ++i) Launch();
    }
    // The funnel's level whose board layout has the most cells.
    static game::LevelData LargestBoard() {
        game::LevelData best;
        size_t cells = 0;
        const auto funnel = game::ConfigsData::LevelFunnel()->LevelFunnels.at(0);
        for (const auto* groups : {&funnel->NonLoopedLevelGroups, &funnel->LoopedLevelGroups})
            for (const auto& g : *groups) {
                const game::LevelData& l = g.Data->LevelsData.at(0);
                if (l.BoardLayout && l.BoardLayout->CellInfoList.size() > cells) {
                    cells = l.BoardLayout->CellInfoList.size();
                    best = l;
                }
            }
        return best;
    }
    // One frame as the services drive it: the battle, then the board's pulses, then the loop.
    void Frame(bool pulses) {
        battle->OnUpdate();
        if (pulses) board->OnUpdate(engine::Time::deltaTime);
        game::Service::Pools().OnUpdate();
        SendSomeBack();
        KeepFiftyInFlight();
        app.Step();
    }
    ~Battle() {
        if (game::Service::Exists()) game::Service::ReleaseAtExit();
        game::ConfigsData::ResetForTests();
    }

    // A slow, long-lived arrow between two random troops of opposing teams.
    void Launch() {
        game::TroopActor& from = *troops[static_cast<size_t>(engine::Random::Range(0, 75)) * 2];
        game::TroopActor& to = *troops[static_cast<size_t>(engine::Random::Range(0, 75)) * 2 + 1];
        auto* p = game::Service::Pools().Spawn<game::ProjectileBase>(
            "ProjectileArrow", from.transform().position(), glm::quat(1, 0, 0, 0));
        p->speed = 1.5f;
        p->lifeSpan = 1000.0f;
        p->Initialize(game::DamageData(1, {}, &from), to, {});
        shots.emplace_back(p);
    }
    // Every fourth frame a troop goes back to where it started, so a good share is always walking.
    void SendSomeBack() {
        if (++sendBackClock % 4 != 0) return;
        if (auto* t = troops[nextSentBack].get()) t->transform().SetPosition(homes[nextSentBack]);
        nextSentBack = (nextSentBack + 1) % troops.size();
    }
    void KeepFiftyInFlight() {
        size_t flying = 0;
        for (size_t i = 0; i < shots.size(); ++i) {
            if (shots[i] && shots[i]->IsInFlight()) shots[flying++] = shots[i];
        }
        shots.resize(flying);
        while (shots.size() < 50) Launch();
    }
};

double Micros(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::micro>(b - a).count();
}

void BattleFrame(benchmark::State& state) {
    Battle b;
    // Let the armies set out and the pools and recycled lists reach their peaks (pulses landing
    // together, the most hunters on one troop) before measuring.
    for (int i = 0; i < 3000; ++i) b.Frame(true);
    auto& nav = engine::NavigationSystem::Current();
    double frame = 0, targeting = 0, boardUpdate = 0, crowd = 0;
    long allocations = 0;
    long frames = 0;
    // Frames that made no new object (no troop from a building, no new item in a pool): the
    // steady state. Troops are always new objects, so frames that make one allocate by design.
    long steadyAllocations = 0, steadyFrames = 0;
    auto& world = engine::World::Current();
    double walking = 0, agents = 0;
    for (auto _ : state) {
        const size_t componentsBefore = world.componentCount();
        hexpulse::test::AllocationCount count;
        const auto t0 = Clock::now();
        b.battle->OnUpdate();
        const auto t1 = Clock::now();
        b.board->OnUpdate(engine::Time::deltaTime);
        const auto t2 = Clock::now();
        game::Service::Pools().OnUpdate();
        b.SendSomeBack();
        b.KeepFiftyInFlight();
        b.app.Step();
        const auto t3 = Clock::now();
        allocations += count.count();
        if (world.componentCount() <= componentsBefore) {
            steadyAllocations += count.count();
            ++steadyFrames;
        }
        frame += Micros(t0, t3);
        targeting += Micros(t0, t1);
        boardUpdate += Micros(t1, t2);
        int chasing = 0;
        for (auto& t : b.troops) chasing += t && t->ActorState == game::ActorState::CHASE ? 1 : 0;
        walking += chasing;
        agents += nav.crowdAgentCount();
        // The crowd step on its own, with the frame's walkers (a step this short barely moves
        // them).
        const auto c0 = Clock::now();
        nav.Tick(1e-4f);
        crowd += Micros(c0, Clock::now());
        ++frames;
    }
    const double n = static_cast<double>(frames ? frames : 1);
    // The same battle without pulses: the sources' timers stop, and the bounces and rings still
    // waiting end within a second; what the frame then saves is the pulses' share.
    for (int i = 0; i < 128; ++i) b.Frame(false);
    double quiet = 0;
    constexpr int kQuiet = 500;
    for (int i = 0; i < kQuiet; ++i) {
        const auto t0 = Clock::now();
        b.Frame(false);
        quiet += Micros(t0, Clock::now());
    }
    // The projectiles' flight on its own, on the same battle.
    constexpr int kParts = 200;
    const auto c1 = Clock::now();
    for (int i = 0; i < kParts; ++i)
        for (auto& s : b.shots)
            if (s && s->IsInFlight()) s->Movement();
    const auto c2 = Clock::now();
    state.counters["frame_us"] = frame / n;
    constexpr double kFrameGoalUs = 330.0;
    state.counters["frame_of_goal"] = frame / n / kFrameGoalUs;
    state.counters["targeting_us"] = targeting / n;
    state.counters["pulses_us"] = std::max(boardUpdate / n, frame / n - quiet / kQuiet);
    state.counters["crowd_us"] = crowd / n;
    state.counters["projectiles_us"] = Micros(c1, c2) / kParts;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / n;
    state.counters["steady_allocs_per_frame"] =
        static_cast<double>(steadyAllocations) /
        static_cast<double>(steadyFrames ? steadyFrames : 1);
    state.counters["frames_making_objects"] = static_cast<double>(frames - steadyFrames) / n;
    state.counters["troops"] =
        static_cast<double>(b.battle->LiveTroopCount(0) + b.battle->LiveTroopCount(1));
    state.counters["walking"] = walking / n;
    state.counters["crowd_agents"] = agents / n;
    state.counters["sources"] = static_cast<double>(b.board->PulseSources.size());
    state.counters["board_cells"] = static_cast<double>(b.board->Grid().size());
}
BENCHMARK(BattleFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// Drawing the same battle at the phone's size: building the frame's draw list (the world and the
// UI, the part every backend shares), then the offscreen software rasteriser drawing it. Goals:
// the draw list under 1 ms, no allocation per frame in either.
void DrawFrame(benchmark::State& state) {
    Battle b;
    auto& render = engine::render::RenderSystem::Install(
        b.app.app(), {engine::render::Backend::Offscreen, 720, 1280, "bench"});
    // The game scene's camera, looking down on the whole board.
    auto& camera = engine::GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    const glm::vec3 centre = b.board->PulseSources.at(0)->transform().position();
    camera.transform().SetPosition(centre + glm::vec3(0.0f, 20.0f, 0.0f));
    camera.transform().SetRotation(glm::quat(glm::radians(glm::vec3(90.0f, 0.0f, 0.0f))));
    camera.AddComponent<engine::Camera>().SetOrthographicSize(9.0f);
    // The battle's HUD over it: opened in the preparation, as a level starts, and the battle
    // started from its button.
    game::Service::GameFlow().SetState(game::GameState::Prepare);
    auto& hud = game::Service::UI().CreateWindow<game::GameplayWindow>(game::WindowGroup::Default);
    if (auto* start = hud._nextStageButton.get()) start->onClick.Invoke();
    for (int i = 0; i < 300; ++i) b.Frame(true);
    double build = 0, raster = 0;
    long buildAllocations = 0, rasterAllocations = 0;
    long frames = 0;
    for (auto _ : state) {
        b.Frame(true);  // the battle goes on (its own drawing included, as the app runs it)
        const auto t0 = Clock::now();
        {
            hexpulse::test::AllocationCount count;
            render.BuildScreenList();
            buildAllocations += count.count();
        }
        const auto t1 = Clock::now();
        {
            hexpulse::test::AllocationCount count;
            render.DrawScreenList();
            rasterAllocations += count.count();
        }
        const auto t2 = Clock::now();
        build += Micros(t0, t1);
        raster += Micros(t1, t2);
        ++frames;
    }
    const double n = static_cast<double>(frames ? frames : 1);
    state.counters["draw_list_us"] = build / n;
    state.counters["offscreen_us"] = raster / n;
    state.counters["draw_list_allocs"] = static_cast<double>(buildAllocations) / n;
    state.counters["offscreen_allocs"] = static_cast<double>(rasterAllocations) / n;
    state.counters["triangles"] = static_cast<double>(render.lastDrawList().triangleCount());
    // The last frame filled by our own rows and by SDL's software renderer: the same pixels.
    using engine::render::SdlBackend;
    auto own = SdlBackend::CreateOffscreen(720, 1280, SdlBackend::Fill::Own);
    auto sdl = SdlBackend::CreateOffscreen(720, 1280, SdlBackend::Fill::Sdl);
    const engine::PixelRect whole{0, 0, 720, 1280};
    const engine::Color clear(0.2f, 0.3f, 0.4f, 1.0f);
    own->DrawFrame(clear, render.lastDrawList(), whole);
    sdl->DrawFrame(clear, render.lastDrawList(), whole);
    long unlike = 0;
    for (int y = 0; y < 1280; ++y)
        for (int x = 0; x < 720; ++x)
            unlike += own->ReadPixel(x, y, clear, render.lastDrawList(), whole) ==
                              sdl->ReadPixel(x, y, clear, render.lastDrawList(), whole)
                          ? 0
                          : 1;
    state.counters["pixels_unlike_sdl"] = static_cast<double>(unlike);
}
BENCHMARK(DrawFrame)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
