#include "game/sequences/StartGameSequence.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/board/BoardService.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/WalletService.h"
#include "game/flow/GameState.h"
#include "game/flow/LevelService.h"
#include "game/flow/tutorial/TutorialConfig.h"
#include "game/input/CameraService.h"
#include "game/platform/AnalyticsService.h"
#include "game/screens/GameplayWindow.h"
#include "game/screens/HomeWindow.h"
#include "game/sequences/ActionElement.h"
#include "game/sequences/CloseWindowElement.h"
#include "game/sequences/CreateWindowElement.h"
#include "game/sequences/SetGameState.h"
#include "game/sequences/SpawnLevelGroupPrefabElement.h"
#include "game/ui/ResourcesWindow.h"

namespace game {
namespace {

// A fresh run: the per-run currencies go back to their starting amounts when the board has
// nothing saved to resume, and the very first level also starts from an empty board.
void ResetWalletAndBoard() {
    LevelService& levels = Service::Level();
    BoardService& board = Service::BoardService();
    const bool firstLevel = levels.CurrentLevelNo() == 1 && levels.CurrentWaveId() == 0;
    if (firstLevel || !board.HasSave()) Service::Wallet().SetInitialWalletSetup();
    if (firstLevel) {
        // The first lesson asks for a purchase, so the very first run starts with a little more.
        if (auto tutorial = ConfigsData::Exists() ? ConfigsData::Tutorial() : nullptr)
            Service::Wallet().Add(CurrencyType::Wood, tutorial->AdditionalWoodFirstTutorial);
        board.ResetBoardSave();
    }
}

}  // namespace

StartGameSequence::StartGameSequence() {
    JoinElement(std::make_shared<CloseWindowElement<HomeWindow>>());
    JoinElement(std::make_shared<CloseWindowElement<ResourcesWindow>>());
    AppendElement(std::make_shared<ActionElement<>>([] {
        if (auto* handler = Service::Camera().GetCamera(CameraPlacement::Main))
            handler->gameObject().SetActive(false);
    }));
    AppendElement(std::make_shared<ActionElement<>>(ResetWalletAndBoard));
    JoinElement(std::make_shared<SpawnLevelGroupPrefabElement>(
        Service::Level().CurrentLevelGroupPrefab(), nullptr));
    AppendElement(std::make_shared<ActionElement<>>([] { Service::Analytics().OnGameStarted(); }));
    AppendElement(std::make_shared<CreateWindowElement<GameplayWindow>>());
    AppendElement(std::make_shared<SetGameState>(GameState::Prepare));
}

}  // namespace game
