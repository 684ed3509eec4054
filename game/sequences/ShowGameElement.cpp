#include "game/sequences/ShowGameElement.h"

#include <memory>

#include "game/core/Service.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/LevelService.h"
#include "game/sequences/CreateLobbySequence.h"
#include "game/sequences/StartGameSequence.h"

namespace game {
namespace {
engine::Task<> Await(engine::CompletionSource<bool> tcs) { co_await tcs.task(); }
}  // namespace

engine::Task<> ShowGameElement::Execute() {
    std::shared_ptr<GameSequence> sequence;
    if (!Service::GameFlow().HasAnyLevelEnded || Service::Level().CurrentWaveId() != 0)
        sequence = std::make_shared<StartGameSequence>();
    else
        sequence = std::make_shared<CreateLobbySequence>();
    sequence->Finished.Add([tcs = _tcs] { tcs.TrySetResult(true); });
    sequence->Run();
    return Await(_tcs);
}

}  // namespace game
