/*
 * Keeps the troops of a battle in one list per team and one list of all, runs their turns each
 * frame and answers who is nearest or within range. CreateBattleGrid opens a battle with empty
 * lists, a won or lost state closes it, and OnUpdate works only in between, while the game is in
 * Gameplay. Nearest-enemy queries made during the turns use a grid per team; at other times they
 * scan the list. AddTroop and RemoveTroop therefore invalidate the grids.
 */
#include "game/battle/BattleService.h"

#include <algorithm>
#include <cassert>
#include <optional>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Templates.h"
#include "game/battle/BattleEffects.h"
#include "game/battle/EnemyCastle.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/Teams.h"
#include "game/battle/TroopActor.h"
#include "game/core/Service.h"
#include "game/economy/ActorData.h"
#include "game/flow/GameFlowService.h"

namespace game {
namespace {

// Distance across the board with height ignored: from (0, 5, 0) to (3, 0, 4) it is 5.
float Horizontal(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(b.x - a.x, b.z - a.z));
}

// A registered troop that can still fight and be fought.
TroopActor* Live(const engine::Ref<TroopActor>& ref) {
    TroopActor* t = ref.get();
    return t && t->IsAvailable() ? t : nullptr;
}

}  // namespace

void BattleService::Init() {
    auto& flow = Service::GameFlow();
    // Dropping the earlier subscription first keeps a repeated Init from handling each state
    // change twice.
    flow.OnStateChanged.Remove(_stateHandle);
    _stateHandle = flow.OnStateChanged.Add(
        [this](GameState s, GameState p) { GameStateChangeListener(s, p); });
}

// Only the flag falls here: turns stop, while the lists keep their troops until the next
// CreateBattleGrid or an explicit clear.
void BattleService::GameStateChangeListener(GameState gameState, GameState previousState) {
    (void)previousState;
    if (gameState == GameState::Won || gameState == GameState::Lost) _isCreated = false;
}

void BattleService::DeInit() {
    _allTroops.clear();
    _troops.clear();
    _grids.clear();
    if (_stateHandle && Service::Exists()) {
        try {
            Service::GameFlow().OnStateChanged.Remove(_stateHandle);
        } catch (const std::exception&) {
        }
    }
    _stateHandle = {};
}

// The navigation surface is rebuilt on every call, but the lists are emptied only when no battle
// is open, so calling this again in mid-battle keeps the registered troops.
void BattleService::CreateBattleGrid() {
    if (IBattleBoard* board = _board.get()) board->RebuildNavigationSurface();
    if (_isCreated) return;
    InvalidateGrids();
    _allTroops.clear();
    _troops.clear();
    _isCreated = true;
}

void BattleService::AssignBoard(IBattleBoard* board) {
    _board = engine::Ref<IBattleBoard>(board);
    // A new board or none: a pulse of the last level's board must not open this level's gate.
    _firstPulseAfterBattleStart = false;
}

// Creates the troop under the level group without registering it; that takes AddTroop. Null when
// the prefab name is empty or has no template, or the object carries no TroopActor.
TroopActor* BattleService::GetTroop(const ActorData& troopType) {
    if (troopType.ActorPrefab.empty() || !engine::Templates::Has(troopType.ActorPrefab))
        return nullptr;
    engine::Ref<engine::GameObject> go =
        engine::Instantiate(troopType.ActorPrefab, BattleEffects::LevelGroupTransform());
    if (!go) return nullptr;
    return go->GetComponent<TroopActor>();
}

BattleService::TroopList* BattleService::TeamList(int teamId) {
    for (auto& [team, list] : _troops)
        if (team == teamId) return &list;
    return nullptr;
}

// The team's list is made on its first troop. Nothing checks for duplicates: a troop added twice
// is listed twice and gets two turns a frame.
void BattleService::AddTroop(TroopActor& troop) {
    InvalidateGrids();
    TroopList* list = TeamList(troop.TeamId());
    if (!list) list = &_troops.emplace_back(troop.TeamId(), TroopList{}).second;
    list->emplace_back(troop);
    _allTroops.emplace_back(troop);
}

// Removing a troop that is not listed changes neither list, so a second call does no harm.
void BattleService::RemoveTroop(TroopActor& troop) {
    InvalidateGrids();
    auto drop = [&](TroopList& list) {
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const engine::Ref<TroopActor>& r) { return r.get() == &troop; });
        if (it != list.end()) list.erase(it);
    };
    if (TroopList* list = TeamList(troop.TeamId())) drop(*list);
    drop(_allTroops);
}

void BattleService::RemoveAllRemainingTroops() {
    // A copy: despawning may reach back into the registry.
    TroopList troops = _allTroops;
    InvalidateGrids();
    for (auto& ref : troops)
        if (TroopActor* t = ref.get()) t->Despawn();
    // The lists are emptied but the team entries stay, so team indexes held by a running OnUpdate
    // still point at the same teams.
    for (auto& entry : _troops) entry.second.clear();
    _allTroops.clear();
}

// Forgets the troops without despawning them: no effect plays and their objects stay as they are.
void BattleService::ClearTroopReferences() {
    InvalidateGrids();
    for (auto& entry : _troops) entry.second.clear();
    _allTroops.clear();
}

void BattleService::OnUpdate() {
    if (!_isCreated || _troops.empty()) return;
    if (Service::GameFlow().State != GameState::Gameplay) return;
    const float dt = engine::Time::deltaTime;
    // The crowd moved the troops since the last frame: every grid is built again when asked.
    InvalidateGrids();
    // A troop's turn changes states, targets and paths but moves nobody (the crowd does, later in
    // the frame), so target queries may use grids until the last turn.
    _troopsStandStill = true;
    // The destructor lowers the flag however the turns end, an exception included; left up, it
    // would send later queries to grids of troops that have since moved.
    struct EndOfTurns {
        bool& flag;
        ~EndOfTurns() { flag = false; }
    } endOfTurns{_troopsStandStill};
    // By index, re-reading the sizes: a troop's update may kill, despawn or clear others.
    for (size_t team = 0; team < _troops.size(); ++team) {
        size_t i = 0;
        while (team < _troops.size() && i < _troops[team].second.size()) {
            // A copy, since the troop's own turn may erase its entry from the list.
            engine::Ref<TroopActor> ref = _troops[team].second[i];
            TroopActor* troop = ref.get();
            if (!troop || !troop->IsAvailable()) {
                if (troop) {
                    RemoveTroop(*troop);
                } else {
                    auto& list = _troops[team].second;
                    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                    std::erase_if(_allTroops, [](const engine::Ref<TroopActor>& r) { return !r; });
                }
                // The index stays, because the erase has moved the next troop into this place.
                continue;
            }
            troop->OnUpdate(dt);
            ++i;
        }
    }
}

// Skips troops that are dead or despawned but still listed until their next turn removes them.
int BattleService::LiveTroopCount(int teamId) const {
    for (const auto& [team, list] : _troops) {
        if (team != teamId) continue;
        int n = 0;
        for (const auto& r : list) n += Live(r) ? 1 : 0;
        return n;
    }
    return 0;
}

IDamageReceiver* BattleService::OpposingBase(int teamId) {
    // Every team but the player's fights the player, whose base is the board's sources.
    return FindEnemySource(teamId == Teams::Player ? Teams::Player : Teams::Enemy);
}

// TeamID is the side that attacks, not the owner of the base. The player gets the castle only
// while the manager allows attacks on it; a team that is neither Player nor Enemy gets null.
IDamageReceiver* BattleService::FindEnemySource(int TeamID) {
    if (TeamID == Teams::Player) {
        auto manager = _enemyManager.lock();
        if (!manager || !manager->CanAttackCastle) return nullptr;
        return manager->EnemyCastle.get();
    }
    if (TeamID != Teams::Enemy) return nullptr;
    IBattleBoard* board = _board.get();
    if (!board) return nullptr;
    const auto& sources = board->BattlePulseSources();
    // Source 0 is the enemy's base, standing or fallen: a fallen one keeps its place on the board.
    return sources.empty() ? nullptr : sources.front().get();
}

IDamageReceiver* BattleService::FindNearestEnemy(TroopActor& currentTroop) {
    return FindNearestEnemy(currentTroop.TeamId(), currentTroop.transform());
}

// The scan compares with a strict less-than, so of two troops equally far the one listed first
// wins, and with no live troop the distance stays at kFar.
TroopActor* BattleService::NearestTroop(size_t team, const glm::vec3& from, float& distance) {
    const TroopList& list = _troops[team].second;
    constexpr float kFar = 10000000.0f;
    if (!_troopsStandStill) {
        distance = kFar;
        TroopActor* result = nullptr;
        for (const auto& ref : list) {
            TroopActor* troop = Live(ref);
            if (!troop) continue;
            const float d = glm::distance(from, troop->transform().position());
            if (d < distance) {
                distance = d;
                result = troop;
            }
        }
        return result;
    }
    if (_grids.size() < _troops.size()) _grids.resize(_troops.size());
    TeamGrid& g = _grids[team];
    if (g.builtAt != _registryVersion) {
        g.builtAt = _registryVersion;
        if (g.troops.capacity() < NearestGrid::kPointsRoom)
            g.troops.reserve(NearestGrid::kPointsRoom);
        g.troops.assign(list.begin(), list.end());
        g.grid.Clear();
        // Grid ids are indexes into this copy of the list, so they hold even when the live list
        // loses entries. Dead troops keep their index but are not added.
        for (size_t i = 0; i < g.troops.size(); ++i)
            if (TroopActor* troop = Live(g.troops[i]))
                g.grid.Add(static_cast<int>(i), troop->transform().position());
        // About two cells of the board: a fight's neighbours sit in the next few buckets.
        g.grid.Build(2.0f);
    }
    // The grid answers as the scan does only because nobody moves during the turns: a debug build
    // stops here at a troop that moved since its grid was built.
    assert(g.grid.Unmoved([&](int i) -> std::optional<glm::vec3> {
        const TroopActor* troop = Live(g.troops[static_cast<size_t>(i)]);
        if (!troop) return std::nullopt;
        return troop->transform().position();
    }) && "a troop moved during the troops' turns, under the nearest-enemy grid");
    // The filter passes over troops that died after the grid was built, so a death alone needs no
    // rebuild.
    const int id = g.grid.Nearest(
        from, kFar, [&](int i) { return Live(g.troops[static_cast<size_t>(i)]) != nullptr; },
        distance);
    return id == NearestGrid::kNone ? nullptr : g.troops[static_cast<size_t>(id)].get();
}

IDamageReceiver* BattleService::FindNearestEnemy(int TeamID, const engine::Transform& target) {
    float best = 10000000.0f;
    IDamageReceiver* result = nullptr;
    const glm::vec3 from = target.position();
    const int opposing = Teams::Opposing(TeamID);
    for (size_t team = 0; team < _troops.size(); ++team) {
        if (_troops[team].first != opposing) continue;
        result = NearestTroop(team, from, best);
        break;
    }
    // The base wins only when strictly nearer: with a troop at 4, a base at 4 loses and one at 3
    // is chosen. With no opposing team listed, best is still 10000000 and the base is taken.
    if (IDamageReceiver* base = OpposingBase(TeamID)) {
        if (glm::distance(from, base->Transform().position()) < best) result = base;
    }
    return result;
}

std::vector<IDamageReceiver*> BattleService::FindEnemiesInArea(int TeamID,
                                                               const engine::Transform& target,
                                                               float range) {
    std::vector<IDamageReceiver*> found;
    FindEnemiesInArea(TeamID, target, range, found);
    return found;
}

// Reuses the caller's vector, emptied first. Distance ignores height here, unlike in
// FindNearestEnemy. With a range of 2, a troop at exactly 2 is included and a base at exactly 2 is
// not; the base, if found, comes last.
void BattleService::FindEnemiesInArea(int TeamID, const engine::Transform& target, float range,
                                      std::vector<IDamageReceiver*>& into) {
    into.clear();
    const glm::vec3 from = target.position();
    if (TroopList* list = TeamList(Teams::Opposing(TeamID))) {
        for (const auto& ref : *list) {
            TroopActor* troop = Live(ref);
            if (troop && Horizontal(from, troop->transform().position()) <= range)
                into.push_back(troop);
        }
    }
    if (IDamageReceiver* base = OpposingBase(TeamID))
        if (Horizontal(from, base->Transform().position()) < range) into.push_back(base);
}

}  // namespace game
