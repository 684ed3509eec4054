#include "game/sequences/ShowGameElement.h"

#include <memory>
#include <utility>

#include "game/core/Service.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/LevelService.h"
#include "game/sequences/CreateLobbySequence.h"
#include "game/sequences/StartGameSequence.h"

namespace game {
namespace {
// Holds only the task: the source lives with the chosen sequence, so a sequence that dies
// unfinished (the game shutting down) ends this wait cancelled instead of keeping it for good.
engine::Task<> Await(engine::Task<bool> task) { co_await task; }
}  // namespace

engine::Task<> ShowGameElement::Execute() {
    std::shared_ptr<GameSequence> sequence;
    if (!Service::GameFlow().HasAnyLevelEnded || Service::Level().CurrentWaveId() != 0)
        sequence = std::make_shared<StartGameSequence>();
    else sequence = std::make_shared<CreateLobbySequence>();
    engine::Task<bool> task = _tcs.task();
    sequence->Finished.Add([tcs = std::move(_tcs)] { tcs.TrySetResult(true); });
    sequence->Run();
    return Await(task);
}

}  // namespace game
