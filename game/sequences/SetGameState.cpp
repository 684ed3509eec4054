/*
 * Passes the stored state to the flow service and completes at once.
 */
#include "game/sequences/SetGameState.h"

#include "game/core/Service.h"
#include "game/flow/GameFlowService.h"

namespace game {

engine::Task<> SetGameState::Execute() {
    Service::GameFlow().SetState(_state);
    return engine::CompletedTask();
}

}  // namespace game
