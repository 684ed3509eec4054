#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/flow/GameState.h"
#include "game/flow/LevelGroupData.h"

namespace game {

class Board;
class EnemyManager;

// The scene root of the level in play. On its first frame it builds the board and the enemy
// manager for the current wave; then it follows the game state: spawning starts with the battle,
// and each return to Prepare loads the next wave, pays the wave's gold and saves. The board is its
// child and troops are made under it, so destroying the group removes the whole level.
// Implemented with the game sequences (game/sequences/LevelGroup.cpp), above the board and battle.
class LevelGroup : public engine::Component {
public:
    LevelGroup();
    ~LevelGroup() override;

    std::shared_ptr<LevelGroupData> Data;
    // The wave this group plays or prepares.
    int CurrentWaveNo = 0;
    // Made by Initialize; empty before.
    std::shared_ptr<game::EnemyManager> EnemyManager;

    virtual void Initialize();
    virtual void GameStateChangeListener(GameState gameState, GameState previousState);
    void CreateBoard(const LevelData& levelData);
    // The wave's enemies are all down (or its castle is): the next wave, or the level is won.
    // Virtual so that tests of the battle can stand in a group of their own.
    virtual void Win();

    Board* GetBoard() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The level played: always the group's first.
    const LevelData* Level() const;
    void SetUpWave();

    engine::Ref<Board> _board;
    engine::EventHandle _stateListener;
    bool _isListening = false;
};

}  // namespace game
