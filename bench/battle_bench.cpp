// One headless frame of the heaviest battle: a board of 127 hex tiles (the largest shipped board
// has fewer), 150 troops of both teams fighting in the middle, 50 projectiles always in flight.
//   ninja -C build/default bench_battle && build/default/bench/bench_battle
// Goal: the whole frame under 1 ms on one core, and no allocation per frame once it runs steady.
// Parts are reported as counters (microseconds per frame): targeting (the troops' state machines
// and target queries), crowd (the navigation crowd step), projectiles (their flight).
// The pulse network is not part of this figure yet.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/resources/Resources.h"
#include "game/battle/BattleService.h"
#include "game/battle/IBattleBoard.h"
#include "game/battle/ProjectileBase.h"
#include "game/battle/Teams.h"
#include "game/battle/TroopActor.h"
#include "game/boot/GameContent.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/core/pools/PoolsService.h"
#include "game/core/save/SaveService.h"
#include "game/economy/ActorData.h"
#include "game/economy/WalletService.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/LevelService.h"
#include "game/ui/UIService.h"
#include "tests/engine/nav/HexGround.h"
#include "tests/support/AllocationCount.h"
#include "tests/support/TestApp.h"

namespace {

using Clock = std::chrono::steady_clock;

// The board as the battle sees it: the hex ground and two sources that cannot fall, so the fight
// goes on for as long as the benchmark runs.
class BenchBoard : public engine::Component, public game::IBattleBoard, public game::DamageReceiverBase {
public:
    std::vector<engine::Ref<game::IDamageReceiver>> sources;
    const std::vector<engine::Ref<game::IDamageReceiver>>& BattlePulseSources() const override { return sources; }
    glm::vec3 EnemySpawnPosition() const override { return {0, 0, 5}; }
    void RebuildNavigationSurface() override {
        auto* s = GetComponent<engine::NavMeshSurface>();
        if (!s) s = &gameObject().AddComponent<engine::NavMeshSurface>();
        s->SetWalkablePolygons(hexpulse::test::HexBoard(6, 1.0f));
        s->BuildNavMesh();
    }
    engine::Transform& Transform() override { return transform(); }
    float ApplyDamage(const game::DamageData&) override { return 0.0f; }
    void Kill() override {}
    void ApplyHeal(int) override {}
};

struct Battle {
    hexpulse::test::TestApp app;
    game::BattleService* battle = nullptr;
    std::vector<engine::Ref<game::TroopActor>> troops;
    std::vector<engine::Ref<game::ProjectileBase>> shots;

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
        battle = add(std::make_shared<game::BattleService>());
        auto& board = engine::GameObject::Create("Board").AddComponent<BenchBoard>();
        board._isImmortal = true;
        board.sources.emplace_back(static_cast<game::IDamageReceiver*>(&board));
        battle->AssignBoard(&board);
        game::Service::GameFlow().SetState(game::GameState::Gameplay);
        battle->CreateBattleGrid();

        engine::Random::InitState(3);
        auto sword = engine::Resources::Load<game::ActorData>("Configs/Upgrades/Troops/Swordsman");
        auto grunt = engine::Resources::Load<game::ActorData>("Configs/Enemies/Grunt");
        for (int i = 0; i < 150; ++i) {
            const bool player = i % 2 == 0;
            auto& data = player ? sword : grunt;
            game::TroopActor* t = battle->GetTroop(*data);
            t->transform().SetPosition({engine::Random::Range(-4.0f, 4.0f), 0.0f,
                                        (player ? -1.0f : 1.0f) * engine::Random::Range(1.0f, 5.0f)});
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
    ~Battle() {
        if (game::Service::Exists()) game::Service::ReleaseAtExit();
        game::ConfigsData::ResetForTests();
    }

    // A slow, long-lived arrow between two random troops of opposing teams.
    void Launch() {
        game::TroopActor& from = *troops[static_cast<size_t>(engine::Random::Range(0, 75)) * 2];
        game::TroopActor& to = *troops[static_cast<size_t>(engine::Random::Range(0, 75)) * 2 + 1];
        auto* p = game::Service::Pools().Spawn<game::ProjectileBase>("ProjectileArrow", from.transform().position(),
                                                                      glm::quat(1, 0, 0, 0));
        p->speed = 1.5f;
        p->lifeSpan = 1000.0f;
        p->Initialize(game::DamageData(1, {}, &from), to, {});
        shots.emplace_back(p);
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

void BattleFrame(benchmark::State& state) {
    Battle b;
    // Let the armies meet and the pools fill before measuring.
    for (int i = 0; i < 400; ++i) {
        b.battle->OnUpdate();
        b.KeepFiftyInFlight();
        b.app.Step();
    }
    auto& nav = engine::NavigationSystem::Current();
    double targeting = 0, rest = 0, crowd = 0, projectiles = 0;
    long allocations = 0;
    long frames = 0;
    for (auto _ : state) {
        hexpulse::test::AllocationCount count;
        const auto t0 = Clock::now();
        b.battle->OnUpdate();
        const auto t1 = Clock::now();
        b.KeepFiftyInFlight();
        b.app.Step();
        const auto t2 = Clock::now();
        allocations += count.count();
        targeting += std::chrono::duration<double, std::micro>(t1 - t0).count();
        rest += std::chrono::duration<double, std::micro>(t2 - t1).count();
        ++frames;
    }
    // The crowd step and the projectiles' flight on their own, on the same battle.
    constexpr int kParts = 200;
    const auto c0 = Clock::now();
    for (int i = 0; i < kParts; ++i) nav.Tick(1.0f / 64.0f);
    const auto c1 = Clock::now();
    for (int i = 0; i < kParts; ++i)
        for (auto& s : b.shots)
            if (s && s->IsInFlight()) s->Movement();
    const auto c2 = Clock::now();
    crowd = std::chrono::duration<double, std::micro>(c1 - c0).count() / kParts;
    projectiles = std::chrono::duration<double, std::micro>(c2 - c1).count() / kParts;
    const double n = static_cast<double>(frames ? frames : 1);
    state.counters["targeting_us"] = targeting / n;
    state.counters["frame_rest_us"] = rest / n;
    state.counters["crowd_us"] = crowd;
    state.counters["projectiles_us"] = projectiles;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / n;
    state.counters["troops"] = static_cast<double>(b.battle->LiveTroopCount(0) + b.battle->LiveTroopCount(1));
    state.counters["crowd_agents"] = nav.crowdAgentCount();
    int chasing = 0;
    for (auto& t : b.troops) chasing += t && t->ActorState == game::ActorState::CHASE ? 1 : 0;
    state.counters["chasing"] = chasing;
}
BENCHMARK(BattleFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
