/*
 * Sets up a fight with a simple board and a level group that only counts wins, on top of the
 * booted settings and save service. The board supplies the sources to defend, the enemy spawn
 * point and flat ground to walk on, and the battle service reads them through the board interface.
 * A test adds sources and troops, calls StartBattle, then advances with Frame, which updates the
 * battle and the optional enemy manager before stepping the app.
 */
#pragma once
// A battle without the board: a stand-in board with pulse sources that can be attacked, the
// services the fight talks to, and helpers to put troops on the field.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/resources/Resources.h"
#include "game/battle/BattleService.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/Health.h"
#include "game/battle/IBattleBoard.h"
#include "game/battle/TroopActor.h"
#include "game/core/Service.h"
#include "game/core/pools/PoolsService.h"
#include "game/economy/ActorData.h"
#include "game/economy/WalletService.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/LevelGroup.h"
#include "game/flow/LevelService.h"
#include "game/ui/UIService.h"
#include "tests/game/GameFixture.h"

namespace hexpulse::test {

// A pulse source as the battle sees it: a receiver of the player's side with health.
class TestSource : public engine::Component, public game::DamageReceiverBase {
public:
    std::unique_ptr<game::Health> health = std::make_unique<game::Health>(100);
    engine::Transform& Transform() override { return transform(); }
    float ApplyDamage(const game::DamageData& d) override {
        // A dead source takes no more damage, so its death is announced once.
        if (_isDead) return 0.0f;
        // Damage is capped at the health left: a hit of 30 on 20 health deals, reports and returns
        // 20.
        const int dealt = std::min(d.damageValue, health->CurrentHealth());
        health->ApplyDamage(dealt);
        OnDamageTaken.Invoke(*this, static_cast<float>(dealt));
        if (health->CurrentHealth() < 1) {
            // Set before the event, so a listener that strikes the source again gets 0 back
            // instead of a second death.
            _isDead = true;
            OnDeath.Invoke(*this);
        }
        return static_cast<float>(dealt);
    }
    void Kill() override {}
    void ApplyHeal(int) override {}
};

class TestBoard : public engine::Component, public game::IBattleBoard {
public:
    std::vector<engine::Ref<game::IDamageReceiver>> sources;
    glm::vec3 spawn{0.0f, 0.0f, 6.0f};
    int rebuilds = 0;
    const std::vector<engine::Ref<game::IDamageReceiver>>& BattlePulseSources() const override {
        return sources;
    }
    glm::vec3 EnemySpawnPosition() const override { return spawn; }
    // Flat ground of size x size units around the origin.
    float size = 40.0f;
    void RebuildNavigationSurface() override {
        ++rebuilds;
        // The surface is added on the first rebuild and reused afterwards, so repeated rebuilds do
        // not pile up components.
        auto* surface = GetComponent<engine::NavMeshSurface>();
        if (!surface) surface = &gameObject().AddComponent<engine::NavMeshSurface>();
        // Half the side, as the ground is centred on the origin: size 40 gives corners at -20 and
        // 20. A changed size takes effect at the next rebuild.
        const float h = size / 2.0f;
        surface->SetWalkablePolygons({{{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}}});
        surface->BuildNavMesh();
    }

    TestSource& AddSource(glm::vec3 at, int hp) {
        auto& go = engine::GameObject::Create("Source", &transform());
        go.transform().SetPosition(at);
        auto& s = go.AddComponent<TestSource>();
        // Replaces the default 100 health before the source joins the list that the battle reads.
        s.health = std::make_unique<game::Health>(hp);
        sources.emplace_back(&s);
        return s;
    }
};

class TestLevelGroup : public game::LevelGroup {
public:
    int wins = 0;
    // Leaves out the base class's own handling of a win, so a test can read the count and carry
    // on.
    void Win() override { ++wins; }
};

class BattleFixture : public GameFixture {
protected:
    // The base fixture has already loaded the settings and registered the save service. The level
    // service must be registered before it is handed the group, and the battle service before it
    // is given the board.
    BattleFixture() {
        Add<game::WalletService>();
        Add<game::UIService>();
        Add<game::PoolsService>();
        Add<game::GameFlowService>();
        Add<game::LevelService>();
        battle = &Add<game::BattleService>();
        auto& groupGo = engine::GameObject::Create("LevelGroup");
        group = &groupGo.AddComponent<TestLevelGroup>();
        game::Service::Level().SetCurrentLevelGroupInstance(engine::Ref<game::LevelGroup>(group));
        board = &engine::GameObject::Create("Board").AddComponent<TestBoard>();
        battle->AssignBoard(board);
    }

    static std::shared_ptr<game::ActorData> Actor(const std::string& path) {
        return engine::Resources::Load<game::ActorData>(path);
    }
    static std::shared_ptr<game::ActorData> Swordsman() {
        return Actor("Configs/Upgrades/Troops/Swordsman");
    }
    static std::shared_ptr<game::ActorData> Grunt() { return Actor("Configs/Enemies/Grunt"); }

    game::TroopActor& Spawn(const std::shared_ptr<game::ActorData>& data, int team, glm::vec3 at,
                            int level = 1) {
        game::TroopActor* t = battle->GetTroop(*data);
        EXPECT_NE(t, nullptr);
        t->transform().SetPosition(at);
        // The troop is placed and given its data, team and level before the battle lists it.
        t->Init(data, team, level);
        battle->AddTroop(*t);
        return *t;
    }

    void StartBattle() {
        // The game state is switched to Gameplay before the grid is created; troops may be spawned
        // before or after this call.
        game::Service::GameFlow().SetState(game::GameState::Gameplay);
        battle->CreateBattleGrid();
    }
    float Now() const { return engine::Time::time; }
    // One frame as the game runs it: the services' and the level group's updates, then the frame.
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            battle->OnUpdate();
            // There is no manager unless a test sets one, so fights with hand-placed troops skip
            // this.
            if (manager) manager->OnUpdate(engine::Time::deltaTime);
            app.Step();
        }
    }
    // Shared with the test and released before the base fixture tears the services down.
    std::shared_ptr<game::EnemyManager> manager;

    // These three pointers own nothing: the service registry holds the battle, and the game
    // objects hold the group and the board.
    game::BattleService* battle = nullptr;
    TestLevelGroup* group = nullptr;
    TestBoard* board = nullptr;
};

}  // namespace hexpulse::test
