#pragma once
#include "engine/task/CompletionSource.h"
#include "game/flow/ISequenceElement.h"

namespace game {

// The launch decision: into the level when no level has ever ended or a wave is in progress,
// otherwise to the lobby. Completes when the chosen sequence has finished.
class ShowGameElement : public ISequenceElement {
public:
    engine::Task<> Execute() override;

private:
    engine::CompletionSource<bool> _tcs;
};

}  // namespace game
