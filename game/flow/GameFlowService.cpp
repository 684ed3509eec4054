/*
 * Turns the commands of the game flow into sequences: a command passes its kind to Start, which
 * builds a sequence with the factory set for that kind and hands it to the sequence service.
 * Factories must therefore be set before their commands are used. The state is changed through
 * SetState, which tells the listeners, and commands that finish a wave or a level are ignored once
 * the level has ended. Two flags about earlier play are saved.
 */
#include "game/flow/GameFlowService.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/Service.h"
#include "game/flow/SequenceService.h"

namespace game {

GameFlowService::GameFlowService() {
    // Each callback starts with a handler that does nothing, so raising needs no check.
    OnStateChanged.Add([](GameState, GameState) {});
    OnGameStarted.Add([] {});
    OnGameEnded.Add([](bool) {});
    RegisterSaveable();
}

const SavePropertyTable& GameFlowService::SaveProperties() const {
    using namespace save_markers;
    static const SavePropertyTable table{
        SaveProperty::Field("_firstSessionAlreadyHappened",
                            &GameFlowService::_firstSessionAlreadyHappened, S | I),
        SaveProperty::Field("HasAnyLevelEnded", &GameFlowService::HasAnyLevelEnded, S),
    };
    return table;
}

void GameFlowService::FillInitializableProperty(const SaveProperty& property) {
    if (property.Name() == "_firstSessionAlreadyHappened") {
        // The session counts as the first one when the property has to be initialised. The saved
        // flag is set at once, so a later save records that a session took place.
        IsFirstSession = true;
        _firstSessionAlreadyHappened = true;
    }
}

void GameFlowService::SetState(GameState newState) {
    const GameState old = State;
    // The state is stored before the event, so handlers that read it see the new value. The event
    // is raised even if the state did not change.
    State = newState;
    OnStateChanged.Invoke(newState, old);
}

void GameFlowService::StartBattle() { SetState(GameState::Gameplay); }

void GameFlowService::PreloadGame() { Start(FlowSequence::Preload, "PreloadGame"); }

void GameFlowService::StartGame() {
    if (State != GameState::Lobby && State != GameState::Preload) return;
    // The earlier start is held weakly, so this service does not keep it alive. A repeated call is
    // ignored while it runs, and a finished or destroyed one allows a new start.
    if (auto running = _runningStart.lock(); running && running->IsRunning()) return;
    _runningStart = Start(FlowSequence::StartGame, "StartGame");
}

void GameFlowService::WaveComplete() {
    if (LevelHasEnded()) return;
    Start(FlowSequence::WaveComplete, "WaveComplete");
}

void GameFlowService::WinGame() {
    if (LevelHasEnded()) return;
    Start(FlowSequence::WinGame, "WinGame");
    // Set after the sequence was started, so code that runs during the start still sees the
    // earlier value, and an exception from the factory leaves it unchanged.
    HasAnyLevelEnded = true;
}

void GameFlowService::LoseGame() {
    if (LevelHasEnded()) return;
    // Set before the sequence is built, so code that runs during the start already sees it.
    HasAnyLevelEnded = true;
    Start(FlowSequence::LoseGame, "LoseGame");
}

void GameFlowService::DebugStartGame() { Start(FlowSequence::DebugStartGame, "DebugStartGame"); }
void GameFlowService::StartOpponentSearch() {
    Start(FlowSequence::StartOpponentSearch, "StartOpponentSearch");
}
void GameFlowService::ExitOpponentSearch() {
    Start(FlowSequence::ExitOpponentSearch, "ExitOpponentSearch");
}

void GameFlowService::PauseGame() {
    engine::Time::SetTimeScale(0.0f);
    IsPaused = true;
}

void GameFlowService::UnpauseGame() {
    // Unpausing sets the scale to 1 whatever it was before the pause.
    engine::Time::SetTimeScale(1.0f);
    IsPaused = false;
}

void GameFlowService::SetSequenceFactory(FlowSequence kind, SequenceFactory factory) {
    // Count marks the end of the enum and is no sequence kind, so it must not be used as an index.
    if (kind == FlowSequence::Count) return;
    _factories[static_cast<size_t>(kind)] = std::move(factory);
}

std::shared_ptr<GameSequence> GameFlowService::Start(FlowSequence kind, const char* command) {
    const auto& factory = _factories[static_cast<size_t>(kind)];
    // A kind without a factory only logs the command's name and returns null. For StartGame that
    // leaves nothing running, so the next call tries again.
    if (!factory) {
        engine::Debug::LogWarning(std::string(command) + ": there is no sequence to run yet.");
        return nullptr;
    }
    // A failure while building the sequence reaches the caller; nothing starts then.
    std::shared_ptr<GameSequence> sequence = factory();
    Service::Sequence().StartSequence(sequence);
    return sequence;
}

}  // namespace game
