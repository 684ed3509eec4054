/*
 * Queues the steps between two waves. The constructor only reads the pause length; the lambdas
 * look up their services when their step runs. Remaining troops stay on the field through the
 * pause and are removed before Prepare is set.
 */
#include "game/sequences/WaveCompleteSequence.h"

#include <memory>

#include "game/battle/BattleService.h"
#include "game/core/ConfigPath.h"
#include "game/core/ConfigsData.h"
#include "game/core/Service.h"
#include "game/flow/BoardConfig.h"
#include "game/flow/GameState.h"
#include "game/flow/LevelService.h"
#include "game/platform/AnalyticsService.h"
#include "game/sequences/ActionElement.h"
#include "game/sequences/SaveGameElement.h"
#include "game/sequences/SecondsDelayElement.h"
#include "game/sequences/SetGameState.h"

namespace game {

WaveCompleteSequence::WaveCompleteSequence() {
    auto board = ConfigsData::Board();
    // Without the board config the pause falls back to the default that BoardConfig itself
    // declares.
    const float pause = board ? board->WaveCompleteDuration : BoardConfig().WaveCompleteDuration;
    AppendElement(std::make_shared<ActionElement<>>([] {
        LevelService& levels = Service::Level();
        // Must come before the save: after wave 0 the file then holds wave 1.
        levels.SetCurrentWaveId(levels.CurrentWaveId() + 1);
    }));
    AppendElement(std::make_shared<SaveGameElement>(SaveNames::DefaultSave));
    AppendElement(std::make_shared<SetGameState>(GameState::WaveComplete));
    AppendElement(std::make_shared<SecondsDelayElement>(pause));
    AppendElement(std::make_shared<ActionElement<>>(
        [] { Service::BattleService().RemoveAllRemainingTroops(); }));
    AppendElement(std::make_shared<ActionElement<>>([] { Service::Analytics().OnGameStarted(); }));
    AppendElement(std::make_shared<SetGameState>(GameState::Prepare));
}

}  // namespace game
