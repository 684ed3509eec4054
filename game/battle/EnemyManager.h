#pragma once
// One per level group: releases the current wave's enemy batches from the spawn cell on a timer
// once the battle has started and a source has pulsed, and declares the wave won when every enemy
// is dead (or, on a castle wave, when the castle falls).
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "game/flow/LevelGroupData.h"

namespace game {

class EnemyCastle;
class IDamageReceiver;
class TroopActor;

class EnemyManager : public std::enable_shared_from_this<EnemyManager> {
public:
    engine::Ref<game::EnemyCastle> EnemyCastle;
    bool CanAttackCastle = false;

    ~EnemyManager();

    // Also makes this the manager the battle service asks for the castle.
    void SetWaveData(const WaveData& waveData);
    void AssignEnemyCastle(game::EnemyCastle& castle);
    void StartSpawning(bool canSpawn);
    void OnUpdate(float deltaTime);
    void Spawn();
    void MoveToNextBatch();
    void TroopDeathListner(IDamageReceiver& receiver);
    void CastleDeathListner(IDamageReceiver& receiver);

    int TotalEnemies() const { return _totalEnemies; }
    int TotalEnemySpawned() const { return _totalEnemySpawned; }
    int TotalEnemiesDead() const { return _totalEnemiesDead; }
    bool CanSpawn() const { return _canSpawn; }
    const WaveData& CurrentWave() const { return _waveData; }

private:
    void Win();
    // A spawn that made no troop still counts, spawned and dead, so the wave can end.
    void CountLostSpawn();
    // Counts the troop's death; the subscription is keyed by this manager and removed when it
    // goes.
    void WatchDeathOf(TroopActor& troop);

    float _currentInterval = 0.0f;
    int _totalEnemies = 0;
    int _totalEnemySpawned = 0;
    int _totalEnemiesDead = 0;
    WaveData _waveData;
    glm::vec3 _spawnPos{0.0f};
    bool _canSpawn = false;
    int _batchIndex = 0;
    int _totalBatchEnemiesSpawned = 0;
    bool _castleSubscribed = false;
    std::vector<engine::Ref<TroopActor>> _countedTroops;
};

}  // namespace game
