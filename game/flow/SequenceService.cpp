/*
 * Runs a sequence unless it is null; TryStartSequence reports true in both cases.
 */
#include "game/flow/SequenceService.h"

namespace game {

void SequenceService::StartSequence(const std::shared_ptr<GameSequence>& sequence) {
    if (sequence) sequence->Run();
}

bool SequenceService::TryStartSequence(const std::shared_ptr<GameSequence>& sequence) {
    StartSequence(sequence);
    return true;
}

}  // namespace game
