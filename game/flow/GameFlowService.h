#pragma once
#include <array>
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "game/core/IService.h"
#include "game/core/save/ISaveable.h"
#include "game/flow/GameSequence.h"
#include "game/flow/GameState.h"

namespace game {

// The sequences the flow commands start. The concrete sequences plug in here as they become
// part of the game; a command whose sequence is not there yet logs that it has nothing to run.
enum class FlowSequence {
    Preload,
    StartGame,
    WaveComplete,
    WinGame,
    LoseGame,
    DebugStartGame,
    StartOpponentSearch,
    ExitOpponentSearch,
    Count
};

// Holds the one game state everything follows, broadcasts each change as (new, previous), and
// offers the commands that move the game between boot, lobby, preparation, battle and level end.
class GameFlowService : public IService, public ISaveable {
public:
    using SequenceFactory = std::function<std::shared_ptr<GameSequence>()>;

    GameFlowService();

    void OnUpdate() override {}
    void DeInit() override {}

    std::string SaveableName() const override { return "GameFlowService"; }
    const SavePropertyTable& SaveProperties() const override;
    // A save without the first-session flag is the first session.
    void FillInitializableProperty(const SaveProperty& property) override;

    GameState State = GameState::Preload;
    bool IsPaused = false;
    engine::Event<GameState, GameState> OnStateChanged;
    engine::Event<> OnGameStarted;
    engine::Event<bool> OnGameEnded;
    bool IsFirstSession = false;
    bool HasAnyLevelEnded = false;

    // Stores the state and raises OnStateChanged(new, old), also when nothing changed.
    void SetState(GameState newState);
    void StartBattle();
    void PreloadGame();
    // Only from the lobby or at boot, and never while a start is still running: a double tap on
    // the start button must not spawn two levels.
    void StartGame();
    // The level-end commands do nothing once the level has been won or lost, so a second tap
    // cannot pay twice.
    void WaveComplete();
    void WinGame();
    void LoseGame();
    void DebugStartGame();
    void StartOpponentSearch();
    void ExitOpponentSearch();
    // Writes the engine's time scale directly (not through the time-scale service).
    void PauseGame();
    void UnpauseGame();

    void SetSequenceFactory(FlowSequence kind, SequenceFactory factory);

    bool FirstSessionAlreadyHappened() const { return _firstSessionAlreadyHappened; }
    void SetFirstSessionAlreadyHappened(bool value) { _firstSessionAlreadyHappened = value; }

private:
    // The new sequence, already started, or null when none is plugged in.
    std::shared_ptr<GameSequence> Start(FlowSequence kind, const char* command);
    bool LevelHasEnded() const { return State == GameState::Won || State == GameState::Lost; }

    bool _firstSessionAlreadyHappened = false;
    std::array<SequenceFactory, static_cast<size_t>(FlowSequence::Count)> _factories;
    std::weak_ptr<GameSequence> _runningStart;
};

}  // namespace game
