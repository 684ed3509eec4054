#pragma once
#include <memory>
#include <vector>

#include "engine/resources/AssetReader.h"

namespace game {

class ActorData;
class BoardLayoutSO;
class RimsPoolsSO;

// One timed group of enemies of a wave.
struct Batch {
    float SpawnInterval = 2.0f;
    int EnemyCount = 1;
    float StatsMultiplier = 1.0f;
    std::shared_ptr<ActorData> EnemyTroop;

    void Read(const engine::AssetReader& r);
};

struct WaveData {
    float WaveStartDelay = 0.0f;  // seconds from the battle start to the first spawn
    bool HasCastle = false;
    int CastleHP = 0;
    std::vector<Batch> Batches;

    void Read(const engine::AssetReader& r);
};

// One level of a level group: its board (layout and the optional ring pools) and its waves.
struct LevelData {
    int orderNo = 0;  // 1-based place in its group, kept by the group's validation
    std::shared_ptr<BoardLayoutSO> BoardLayout;
    std::shared_ptr<RimsPoolsSO> RimsPools;
    std::vector<WaveData> Waves;

    void Read(const engine::AssetReader& r);
};

// The levels of one level group. A group always holds at least one level: reading an asset
// without any gives it one, and numbers every level by its place.
class LevelGroupData : public engine::ScriptableObject {
public:
    std::vector<LevelData> LevelsData;

    void Read(const engine::AssetReader& r);
    void Validate();
};

}  // namespace game
