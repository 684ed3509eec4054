/*
 * Loads one tutorial's priority, its two flags and its steps; the asset's name is not among these
 * fields.
 */
#include "game/flow/tutorial/TutorialDataConfig.h"

namespace game {

void TutorialDataConfig::Read(const engine::AssetReader& r) {
    r.Field("_priority", _priority);
    r.Field("_resetDockOnTutorialStart", _resetDockOnTutorialStart);
    r.Field("CancelWhenInProgressOnBattleEnd", CancelWhenInProgressOnBattleEnd);
    r.Field("_tutorialSteps", _tutorialSteps);
}

}  // namespace game
