// Navigation: rebuilding the mesh of a board of 127 tiles (six rings around the centre, a few
// holes), and one crowd step of 150 agents crossing it.
//   ninja -C build/default bench_nav && build/default/bench/bench_nav
// Goals: a rebuild under 2 ms and a crowd step well under 1 ms, on one core.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationSystem.h"
#include "tests/engine/nav/HexGround.h"

namespace {

using hexpulse::test::HexBoard;
using hexpulse::test::HexCentre;

const std::set<hexpulse::test::Axial> kHoles{{1, 1}, {-2, 3}, {3, -4}, {0, -2}, {-4, 0}};

// Arguments: tile radius in hundredths, voxel size in hundredths.
void RebuildHexBoard(benchmark::State& state) {
    const float hex = static_cast<float>(state.range(0)) / 100.0f;
    engine::NavMeshBuildSettings settings;
    settings.cellSize = static_cast<float>(state.range(1)) / 100.0f;
    const auto polygons = HexBoard(6, hex, kHoles);
    for (auto _ : state) {
        engine::DetourMesh mesh = engine::NavMeshBuilder::Build(polygons, settings);
        benchmark::DoNotOptimize(mesh.get());
    }
    state.counters["tiles"] = static_cast<double>(polygons.size());
}
BENCHMARK(RebuildHexBoard)
    ->Args({50, 10})
    ->Args({50, 12})
    ->Args({50, 15})
    ->Args({100, 20})
    ->Args({100, 25})
    ->Unit(benchmark::kMicrosecond);

void CrowdStep150(benchmark::State& state) {
    engine::ApplicationOptions options;
    options.dataDir = std::filesystem::temp_directory_path() / "hexpulse-bench-nav";
    engine::Application app(options);
    const float hex = 0.5f;
    auto& surface = engine::GameObject::Create("Board").AddComponent<engine::NavMeshSurface>();
    surface.SetWalkablePolygons(HexBoard(6, hex, kHoles));
    surface.BuildNavMesh();
    std::vector<engine::NavMeshAgent*> agents;
    for (int i = 0; i < 150; ++i) {
        const int side = i % 2 == 0 ? 1 : -1;
        const int q = side * 5, r = -side * 2 + (i / 2) % 5 - 2;
        auto& g = engine::GameObject::Create("Troop");
        g.transform().SetPosition(HexCentre({q, r}, hex));
        auto& a = g.AddComponent<engine::NavMeshAgent>();
        a.SetRadius(0.12f);
        a.SetSpeed(1.5f);
        a.SetUpdateRotation(false);
        agents.push_back(&a);
    }
    // Two armies walking through each other.
    for (size_t i = 0; i < agents.size(); ++i)
        agents[i]->SetDestination(HexCentre({i % 2 == 0 ? -5 : 5, 0}, hex));
    auto& nav = engine::NavigationSystem::Current();
    for (int i = 0; i < 30; ++i) nav.Tick(1.0f / 60.0f);
    for (auto _ : state) nav.Tick(1.0f / 60.0f);
    state.counters["agents"] = nav.crowdAgentCount();
}
BENCHMARK(CrowdStep150)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
