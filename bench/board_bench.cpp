// Board generation on the largest shipped board: fresh (ring fill, cells, elements, the record and
// its save), from the board record, and the navigation surface rebuild (goal: under 2 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/resources/Templates.h"
#include "game/board/Board.h"
#include "game/board/BoardService.h"
#include "game/boot/GameContent.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/core/save/SaveService.h"
#include "game/economy/WalletService.h"
#include "game/flow/BoardLayoutSO.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/LevelFunnelConfig.h"
#include "game/flow/LevelService.h"
#include "game/input/CameraService.h"
#include "tests/support/TestApp.h"

using namespace game;

namespace {

// Fixture that the three benchmarks share: the constructor brings up configs and services and
// picks the level, and Build makes one board of that level per call. The app and level members are
// declared last but are initialised before the constructor body runs, so the body can already step
// the app and assign the level.
struct World {
    World() {
        ConfigsData::ResetForTests();
        RegisterGameContent();
        auto load = ConfigsData::Create();
        // The funnel is read from these configs further down, so the app is stepped until their
        // load has completed.
        app.StepUntil([&] { return load.IsCompleted(); }, 30);
        Service::Create();
        Service::Register(std::make_shared<SaveService>());
        Service::Register(std::make_shared<WalletService>());
        Service::Register(std::make_shared<GameFlowService>());
        Service::Register(std::make_shared<LevelService>());
        Service::Register(std::make_shared<BoardService>());
        Service::Register(std::make_shared<CameraService>());
        Service::Level().SetCurrentLevelNo(2);
        // The largest board of the funnel.
        const auto funnel = ConfigsData::LevelFunnel()->LevelFunnels.at(0);
        size_t best = 0;
        // Looks only at the first level of each group. The running best carries over between the
        // two calls and the comparison is strict, so a tie keeps the earlier level: sizes 40, 63,
        // 63 select the second.
        auto consider = [&](const auto& groups) {
            for (const auto& g : groups) {
                const LevelData& l = g.Data->LevelsData.at(0);
                if (l.BoardLayout && l.BoardLayout->CellInfoList.size() > best) {
                    best = l.BoardLayout->CellInfoList.size();
                    level = l;
                }
            }
        };
        consider(funnel->NonLoopedLevelGroups);
        consider(funnel->LoopedLevelGroups);
    }
    // The caller owns the cleanup: each call instantiates another board, which stays until its
    // game object is destroyed.
    Board& Build() {
        auto go = engine::Instantiate("Board");
        Board* board = go->GetComponent<Board>();
        Service::BoardService().AssignBoardmanager(board);
        board->Initialize(level);
        return *board;
    }
    hexpulse::test::TestApp app;
    LevelData level;
};

// Built on the first call and kept until exit. Benchmarks call it ahead of their loops, so setup
// is never timed, but the wave id and board save carry over between them, which is why each sets
// both itself.
World& TheWorld() {
    static World world;
    return world;
}

void BM_BuildFresh(benchmark::State& state) {
    World& w = TheWorld();
    Service::Level().SetCurrentWaveId(0);
    for (auto _ : state) {
        // Repeated in every iteration, and timed, because the previous build leaves a record
        // behind.
        Service::BoardService().ResetBoardSave();
        Board& board = w.Build();
        benchmark::DoNotOptimize(board.Grid().size());
        state.PauseTiming();
        // Teardown is kept off the clock, and the old board is gone before the next is built.
        engine::DestroyImmediate(&board.gameObject());
        state.ResumeTiming();
    }
    state.counters["cells"] = static_cast<double>(w.level.BoardLayout->CellInfoList.size());
}
BENCHMARK(BM_BuildFresh)->Unit(benchmark::kMicrosecond);

void BM_BuildFromSave(benchmark::State& state) {
    World& w = TheWorld();
    Service::BoardService().ResetBoardSave();
    // This untimed build puts a record in place for the loop; the board itself is discarded.
    engine::DestroyImmediate(&w.Build().gameObject());
    Service::Level().SetCurrentWaveId(1);
    for (auto _ : state) {
        Board& board = w.Build();
        benchmark::DoNotOptimize(board.Grid().size());
        state.PauseTiming();
        engine::DestroyImmediate(&board.gameObject());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildFromSave)->Unit(benchmark::kMicrosecond);

void BM_RebuildNavMesh(benchmark::State& state) {
    World& w = TheWorld();
    Service::Level().SetCurrentWaveId(0);
    Service::BoardService().ResetBoardSave();
    Board& board = w.Build();
    // One board serves all iterations, so its generation stays out of the figure.
    for (auto _ : state) board.RecalculateNavmesh();
    engine::DestroyImmediate(&board.gameObject());
}
BENCHMARK(BM_RebuildNavMesh)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
