#pragma once
#include <memory>
#include <utility>

#include "engine/task/CompletionSource.h"
#include "game/core/Service.h"
#include "game/flow/GameSequence.h"
#include "game/flow/ISequenceElement.h"
#include "game/flow/SequenceService.h"

namespace game {

// Builds a new T when the step runs (so T reads its values then, not when the outer sequence was
// built), starts it and completes when it has finished.
template <typename T>
class StartSequenceElement : public ISequenceElement {
public:
    engine::Task<> Execute() override {
        auto sequence = std::make_shared<T>();
        engine::Task<bool> task = _tcs.task();
        sequence->Finished.Add([tcs = std::move(_tcs)] { tcs.TrySetResult(true); });
        Service::Sequence().StartSequence(sequence);
        return Await(task);
    }

private:
    // Holds only the task: the one source lives with whoever completes it, so a wait whose
    // completer goes away (the game shutting down) ends cancelled instead of keeping its sequence
    // for good.
    static engine::Task<> Await(engine::Task<bool> task) { co_await task; }

    engine::CompletionSource<bool> _tcs;
};

}  // namespace game
