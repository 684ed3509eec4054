/*
 * Queues what follows a defeat: battle and board state is cleared, the Lost state is set and
 * reported, and the gameplay window gives way to the results. The progress is then saved, and
 * closing the results window leads to the lobby.
 */
#include "game/sequences/LoseGameSequence.h"

#include <memory>

#include "game/battle/BattleService.h"
#include "game/board/BoardService.h"
#include "game/core/ConfigPath.h"
#include "game/core/Service.h"
#include "game/flow/GameState.h"
#include "game/flow/LevelService.h"
#include "game/platform/AnalyticsService.h"
#include "game/screens/GameplayWindow.h"
#include "game/screens/LevelFailedWindow.h"
#include "game/sequences/ActionElement.h"
#include "game/sequences/CloseWindowElement.h"
#include "game/sequences/CreateLobbySequence.h"
#include "game/sequences/CreateWindowElement.h"
#include "game/sequences/DespawnLevelGroupPrefabElement.h"
#include "game/sequences/SaveGameAsyncElement.h"
#include "game/sequences/SecondsDelayElement.h"
#include "game/sequences/SetGameState.h"
#include "game/sequences/StartSequenceElement.h"
#include "game/sequences/WaitForWindowCloseElement.h"

namespace game {

LoseGameSequence::LoseGameSequence() {
    AppendElement(
        std::make_shared<ActionElement<>>([] { Service::BattleService().ClearTroopReferences(); }));
    // Comes before the save step below, so the saved game holds the cleared board and not the lost
    // one.
    AppendElement(
        std::make_shared<ActionElement<>>([] { Service::BoardService().ResetBoardSave(); }));
    AppendElement(std::make_shared<SetGameState>(GameState::Lost));
    AppendElement(std::make_shared<ActionElement<>>([] { Service::Analytics().OnGameFailed(); }));
    AppendElement(std::make_shared<CloseWindowElement<GameplayWindow>>());
    // Leaves one second between the gameplay window closing and the results appearing.
    AppendElement(std::make_shared<SecondsDelayElement>(1.0f));
    AppendElement(std::make_shared<CreateWindowElement<LevelFailedWindow>>());
    // The furthest wave stays: only a win resets it.
    AppendElement(std::make_shared<ActionElement<>>([] { Service::Level().SetCurrentWaveId(0); }));
    // Queued after the wave id is set to 0 and before the wait for the window, so a player who
    // lost on wave 2 has wave 0 saved without having to close the results first.
    AppendElement(std::make_shared<SaveGameAsyncElement>(SaveNames::DefaultSave));
    AppendElement(std::make_shared<WaitForWindowCloseElement<LevelFailedWindow>>());
    // The lost level stays in place behind the results and goes before the lobby starts. This step
    // throws if the group is already gone.
    AppendElement(std::make_shared<DespawnLevelGroupPrefabElement>());
    AppendElement(std::make_shared<StartSequenceElement<CreateLobbySequence>>());
}

}  // namespace game
