#include "game/sequences/TutorialLevelGroup.h"

#include "game/core/Service.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/LevelService.h"

namespace game {

void TutorialLevelGroup::Initialize() {
    LevelGroup::Initialize();
    if (Service::GameFlow().State == GameState::Prepare && Service::Level().CurrentWaveId() == 0) {
        // TODO(tutorial): Service::Tutorial().StartTutorial("Battle1_Wave1", false, -1) once the
        // tutorial service is part of the game.
    }
}

void TutorialLevelGroup::GameStateChangeListener(GameState gameState, GameState previousState) {
    LevelGroup::GameStateChangeListener(gameState, previousState);
    // Only a preparation that comes while the group lives: a game resumed at wave 1 does not
    // start the second wave's tutorial.
    if (gameState == GameState::Prepare && Service::Level().CurrentWaveId() == 1 &&
        wave2TutorialData) {
        // TODO(tutorial): Service::Tutorial().StartTutorial(wave2TutorialData's asset name, false,
        // -1) once the tutorial service and its data are part of the game; the template sets
        // wave2TutorialData then.
    }
}

}  // namespace game
