/*
 * Builds the chain of steps that takes a won level back to the lobby. The first steps clear battle
 * and board state, report the win and move the level number on; the later ones show the results,
 * save, and wait for the player. Steps share no data directly: each works on the services, so
 * their order alone decides which values the next one sees.
 */
#include "game/sequences/WinGameSequence.h"

#include <memory>

#include "game/battle/BattleService.h"
#include "game/board/BoardService.h"
#include "game/core/ConfigPath.h"
#include "game/core/Service.h"
#include "game/economy/WalletService.h"
#include "game/flow/GameState.h"
#include "game/flow/LevelService.h"
#include "game/platform/AnalyticsService.h"
#include "game/screens/GameplayWindow.h"
#include "game/screens/LevelCompletedWindow.h"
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

// Only queues the steps. Their lambdas look services up when they run, except for the wallet,
// whose raw pointer is taken here and must still be valid at its step.
WinGameSequence::WinGameSequence() {
    // The wallet registered when the level was won (the steps up to the first wait run at once).
    WalletService* wallet = &Service::Wallet();
    AppendElement(
        std::make_shared<ActionElement<>>([] { Service::BattleService().ClearTroopReferences(); }));
    AppendElement(
        std::make_shared<ActionElement<>>([] { Service::BoardService().ResetBoardSave(); }));
    // Reported while the level number is still the won level's.
    AppendElement(
        std::make_shared<ActionElement<>>([] { Service::Analytics().OnGameCompleted(); }));
    AppendElement(std::make_shared<ActionElement<>>([wallet] { wallet->SetInitialWalletSetup(); }));
    AppendElement(std::make_shared<ActionElement<>>([] {
        LevelService& levels = Service::Level();
        levels.SetCurrentLevelNo(LevelService::NextLevelNo(levels.CurrentLevelNo()));
    }));
    AppendElement(std::make_shared<SetGameState>(GameState::Won));
    AppendElement(std::make_shared<CloseWindowElement<GameplayWindow>>());
    AppendElement(std::make_shared<SecondsDelayElement>(1.0f));
    AppendElement(std::make_shared<CreateWindowElement<LevelCompletedWindow>>());
    // Both wave values go to 0 ahead of the save, so it is taken with the new level number and
    // wave 0 together.
    AppendElement(std::make_shared<ActionElement<>>([] { Service::Level().SetCurrentWaveId(0); }));
    AppendElement(std::make_shared<ActionElement<>>([] { Service::Level().MaxReachedWaveId = 0; }));
    AppendElement(std::make_shared<SaveGameAsyncElement>(SaveNames::DefaultSave));
    // Must follow the step that creates the window, since a window that isn't open counts as
    // closed. For the same reason, a player who closes it during the save doesn't leave this wait
    // hanging.
    AppendElement(std::make_shared<WaitForWindowCloseElement<LevelCompletedWindow>>());
    AppendElement(std::make_shared<DespawnLevelGroupPrefabElement>());
    // The lobby sequence is built only when this step runs, and this sequence ends after that one
    // has finished.
    AppendElement(std::make_shared<StartSequenceElement<CreateLobbySequence>>());
}

}  // namespace game
