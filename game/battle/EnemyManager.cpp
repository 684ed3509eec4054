/*
 * Spawns a wave's enemies on a timer and decides when the wave is won. SetWaveData resets the
 * counters and hooks the castle, StartSpawning sets the first due time, and OnUpdate calls Spawn
 * whenever that time has passed. Troop deaths are counted towards the wave's total, while on a
 * castle wave only the castle's death wins. Death handlers hold a weak reference to the manager
 * and are keyed by its address, so they can be removed by that key.
 */
#include "game/battle/EnemyManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/battle/BattleService.h"
#include "game/battle/EnemyCastle.h"
#include "game/battle/Teams.h"
#include "game/battle/TroopActor.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/economy/ActorData.h"
#include "game/flow/BoardConfig.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/LevelService.h"

namespace game {

EnemyManager::~EnemyManager() {
    // A manager can go before the troops it counts (the level group is torn down mid-wave):
    // none of them may call back into it afterwards.
    if (auto* castle = EnemyCastle.get()) castle->RemoveOnDeath(this);
    for (const auto& ref : _countedTroops)
        if (TroopActor* troop = ref.get()) troop->RemoveOnDeath(this);
}

void EnemyManager::AssignEnemyCastle(game::EnemyCastle& castle) {
    EnemyCastle = engine::Ref<game::EnemyCastle>(castle);
}

// The manager must already be owned by a shared_ptr, or weak_from_this yields an empty reference
// and the handlers do nothing. Assign the castle before this call, since visibility, health and
// subscription are all set here.
void EnemyManager::SetWaveData(const WaveData& waveData) {
    _waveData = waveData;
    auto& battle = Service::BattleService();
    battle.SetEnemyManager(weak_from_this());
    if (IBattleBoard* board = battle.Board()) _spawnPos = board->EnemySpawnPosition();
    _totalEnemies = 0;
    for (const Batch& b : _waveData.Batches) _totalEnemies += b.EnemyCount;
    _batchIndex = 0;
    _totalBatchEnemiesSpawned = 0;
    _totalEnemySpawned = 0;
    _totalEnemiesDead = 0;
    CanAttackCastle = _waveData.HasCastle;
    game::EnemyCastle* castle = EnemyCastle.get();
    if (!castle) return;
    castle->SetVisible(_waveData.HasCastle);
    if (_waveData.HasCastle) {
        // The flag keeps one subscription across castle waves in a row; a wave without a castle
        // drops it and clears the flag.
        if (!_castleSubscribed) {
            std::weak_ptr<EnemyManager> self = weak_from_this();
            castle->AddOnDeath(
                [self](IDamageReceiver& r) {
                    if (auto manager = self.lock()) manager->CastleDeathListner(r);
                },
                this);
            _castleSubscribed = true;
        }
        castle->Init(_waveData.CastleHP);
    } else {
        castle->RemoveOnDeath(this);
        _castleSubscribed = false;
    }
}

void EnemyManager::StartSpawning(bool canSpawn) {
    // The start delay counts from this call, so enabling again restarts the wait without touching
    // the spawn counters.
    if (canSpawn) _currentInterval = engine::Time::time + _waveData.WaveStartDelay;
    _canSpawn = canSpawn;
}

void EnemyManager::OnUpdate(float deltaTime) {
    (void)deltaTime;
    if (!_canSpawn || !Service::BattleService().FirstPulseAfterBattleStart()) return;
    if (Service::GameFlow().State != GameState::Gameplay || _totalEnemySpawned >= _totalEnemies)
        return;
    const float now = engine::Time::time;
    if (!(_currentInterval < now)) return;
    // Past the last batch the last one is used. An empty list does not get this far: its total is
    // 0, so the check above has returned.
    const size_t batch = static_cast<size_t>(_batchIndex) < _waveData.Batches.size()
                             ? static_cast<size_t>(_batchIndex)
                             : _waveData.Batches.size() - 1;
    // The gap after an enemy comes from that enemy's own batch: with 3 enemies at 1 s followed by
    // a batch at 0.5 s, the wait between the third and fourth is still 1 s.
    _currentInterval = now + _waveData.Batches[batch].SpawnInterval;
    Spawn();
}

void EnemyManager::MoveToNextBatch() {
    _totalBatchEnemiesSpawned = 0;
    _batchIndex += 1;
}

void EnemyManager::Spawn() {
    if (_waveData.Batches.empty()) return;
    const size_t index = static_cast<size_t>(_batchIndex) < _waveData.Batches.size()
                             ? static_cast<size_t>(_batchIndex)
                             : _waveData.Batches.size() - 1;
    const Batch& batch = _waveData.Batches[index];
    auto& battle = Service::BattleService();
    TroopActor* troop = batch.EnemyTroop ? battle.GetTroop(*batch.EnemyTroop) : nullptr;
    if (troop) {
        troop->transform().SetPosition({_spawnPos.x, 0.0f, _spawnPos.z});
        troop->Init(batch.EnemyTroop, Teams::Enemy, 1);
        auto config = ConfigsData::Board();
        auto& levels = Service::Level();
        const float loopFactor = config ? config->AdditionalLevelLoopStatsMultiplierPerLevel : 0.0f;
        // Looped levels add to the batch's own multiplier rather than scale it: a factor of 0.1, 2
        // looped groups, loop id 3 and a batch multiplier of 1.5 give 0.1 * 2 * 3 + 1.5 = 2.1.
        const float m = loopFactor * static_cast<float>(levels.LoopedLevelGroupsCount()) *
                            static_cast<float>(levels.CurrentLevelLoopId()) +
                        batch.StatsMultiplier;
        troop->ApplyStatsMultiplier(m);
        troop->OnSpawn();
        battle.AddTroop(*troop);
    } else {
        engine::Debug::LogError(
            fmt::format("Enemy of batch {0} could not be spawned: template \"{1}\" has no troop.",
                        index, batch.EnemyTroop ? batch.EnemyTroop->ActorPrefab : std::string()));
    }
    _totalEnemySpawned += 1;
    _totalBatchEnemiesSpawned += 1;
    if (_totalBatchEnemiesSpawned >= batch.EnemyCount) MoveToNextBatch();
    // Kept after the last use of batch, which refers into the wave data, and after the counters
    // are up to date, because a lost spawn can win the wave at once.
    if (troop) WatchDeathOf(*troop);
    else CountLostSpawn();
}

void EnemyManager::WatchDeathOf(TroopActor& troop) {
    // Drops references to troops that no longer exist, so the list does not grow with every spawn
    // of the level.
    std::erase_if(_countedTroops, [](const engine::Ref<TroopActor>& r) { return !r; });
    _countedTroops.emplace_back(troop);
    std::weak_ptr<EnemyManager> self = weak_from_this();
    troop.AddOnDeath(
        [self](IDamageReceiver& r) {
            if (auto manager = self.lock()) manager->TroopDeathListner(r);
        },
        this);
}

void EnemyManager::CountLostSpawn() {
    _totalEnemiesDead += 1;
    if (_totalEnemiesDead >= _totalEnemies && !CanAttackCastle) Win();
}

void EnemyManager::TroopDeathListner(IDamageReceiver& receiver) {
    _totalEnemiesDead += 1;
    // Unsubscribed so that a later death of the same troop object is not counted again by this
    // subscription.
    receiver.RemoveOnDeath(this);
    if (_totalEnemiesDead >= _totalEnemies && !CanAttackCastle) Win();
}

void EnemyManager::CastleDeathListner(IDamageReceiver& receiver) {
    (void)receiver;
    // Wins at once, however many enemies are alive or still to be spawned.
    Win();
}

void EnemyManager::Win() {
    if (LevelGroup* group = Service::Level().CurrentLevelGroup.get()) group->Win();
}

}  // namespace game
