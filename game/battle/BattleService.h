#pragma once
// The registry of live troops of both teams: updated once a frame in the battle phase, asked for
// targets, cleared at wave and level end. Also the gate of battle energy: nothing spawns and no
// extender carries energy until a source has pulsed in the battle phase.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/battle/IBattleBoard.h"
#include "game/battle/IDamageReceiver.h"
#include "game/battle/NearestGrid.h"
#include "game/core/IService.h"
#include "game/economy/CurrencyType.h"
#include "game/flow/GameState.h"

namespace game {

class ActorData;
class EnemyManager;
class TroopActor;
}  // namespace game
namespace engine {
class RectTransform;
}  // namespace engine
namespace game {

class BattleService : public IService {
public:
    using TroopList = std::vector<engine::Ref<TroopActor>>;

    void OnUpdate() override;
    void DeInit() override;

    // Subscribes to the game state, so a won or lost level lets the containers be rebuilt.
    void Init();
    void GameStateChangeListener(GameState gameState, GameState previousState);

    // Each time the battle phase starts: the navigation surface is rebuilt, the containers made
    // once.
    void CreateBattleGrid();

    // A new troop object from the definition's template under the level group in play; null when
    // the template is missing or carries no troop. The caller initialises and registers it.
    TroopActor* GetTroop(const ActorData& troopType);
    void AddTroop(TroopActor& troop);
    void RemoveTroop(TroopActor& troop);
    // Wave completion: every troop despawns (no death event), then the registry is emptied.
    void RemoveAllRemainingTroops();
    // Level end: the registry forgets its troops; they go with the level group.
    void ClearTroopReferences();

    IDamageReceiver* FindNearestEnemy(TroopActor& currentTroop);
    IDamageReceiver* FindNearestEnemy(int TeamID, const engine::Transform& target);
    // Team 0: the castle while it may be attacked; team 1: the first pulse source still standing
    // (source 0 when all have fallen); other teams: none.
    IDamageReceiver* FindEnemySource(int TeamID);
    // Live opposing troops within range (x and z, inclusive), then the opposing base when strictly
    // inside. A new list.
    std::vector<IDamageReceiver*> FindEnemiesInArea(int TeamID, const engine::Transform& target,
                                                    float range);
    // The same into a list the caller keeps, for callers that hit every frame.
    void FindEnemiesInArea(int TeamID, const engine::Transform& target, float range,
                           std::vector<IDamageReceiver*>& into);

    // The board of the level in play; null when it is torn down (which also closes the energy
    // gate).
    void AssignBoard(IBattleBoard* board);
    IBattleBoard* Board() const { return _board.get(); }
    // The enemy manager of the level group in play (for the castle as team 0's base).
    void SetEnemyManager(std::weak_ptr<EnemyManager> manager) {
        _enemyManager = std::move(manager);
    }
    // The HUD asks it whether the wave in play is a castle raid; null between levels.
    std::shared_ptr<EnemyManager> CurrentEnemyManager() const { return _enemyManager.lock(); }

    bool FirstPulseAfterBattleStart() const { return _firstPulseAfterBattleStart; }
    void SetFirstPulseAfterBattleStart(bool value) { _firstPulseAfterBattleStart = value; }

    const TroopList& AllTroops() const { return _allTroops; }
    // Live troops of a team (registered, not dead, not despawned).
    int LiveTroopCount(int teamId) const;
    bool IsCreated() const { return _isCreated; }

private:
    TroopList* TeamList(int teamId);
    IDamageReceiver* OpposingBase(int teamId);
    // The nearest live troop of the list by a scan, or (while the troops stand still) by the
    // list's grid; both give the same troop.
    TroopActor* NearestTroop(size_t team, const glm::vec3& from, float& distance);
    void InvalidateGrids() { ++_registryVersion; }

    // A grid of one team's troops where they stood when it was built, and the troops by id.
    struct TeamGrid {
        NearestGrid grid;
        TroopList troops;
        uint64_t builtAt = 0;  // the registry version it was built at; 0: never
    };

    std::vector<std::pair<int, TroopList>> _troops;  // in the order each team registered first
    std::vector<TeamGrid> _grids;                    // by the index in _troops
    uint64_t _registryVersion = 1;
    // Only while the troops take their turns does nobody move, so only then is a grid sound.
    bool _troopsStandStill = false;
    TroopList _allTroops;
    bool _isCreated = false;
    bool _firstPulseAfterBattleStart = false;
    engine::Ref<IBattleBoard> _board;
    std::weak_ptr<EnemyManager> _enemyManager;
    engine::EventHandle _stateHandle;
};

}  // namespace game
