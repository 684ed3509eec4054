#pragma once
#include <memory>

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
        sequence->Finished.Add([tcs = _tcs] { tcs.TrySetResult(true); });
        Service::Sequence().StartSequence(sequence);
        return Await(_tcs);
    }

private:
    static engine::Task<> Await(engine::CompletionSource<bool> tcs) { co_await tcs.task(); }

    engine::CompletionSource<bool> _tcs;
};

}  // namespace game
