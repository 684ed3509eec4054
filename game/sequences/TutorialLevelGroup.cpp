#include "game/sequences/TutorialLevelGroup.h"

#include "game/core/ITutorialRegistry.h"
#include "game/core/Service.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/LevelService.h"
#include "game/flow/tutorial/TutorialDataConfig.h"

namespace game {

void TutorialLevelGroup::Initialize() {
    LevelGroup::Initialize();
    if (Service::GameFlow().State == GameState::Prepare && Service::Level().CurrentWaveId() == 0) {
        if (ITutorialRegistry* tutorials = Service::TutorialRegistry())
            tutorials->StartTutorial("Battle1_Wave1", false, -1);
    }
}

void TutorialLevelGroup::GameStateChangeListener(GameState gameState, GameState previousState) {
    LevelGroup::GameStateChangeListener(gameState, previousState);
    // Only a preparation that comes while the group lives: a game resumed at wave 1 does not
    // start the second wave's tutorial.
    if (gameState == GameState::Prepare && Service::Level().CurrentWaveId() == 1 &&
        wave2TutorialData) {
        if (ITutorialRegistry* tutorials = Service::TutorialRegistry())
            tutorials->StartTutorial(wave2TutorialData->name, false, -1);
    }
}

}  // namespace game
