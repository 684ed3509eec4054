#pragma once
#include <memory>

#include "game/core/IService.h"
#include "game/flow/GameSequence.h"

namespace game {

// Starts sequences for the game flow. It keeps no record of what runs: several sequences may be
// in progress at once.
class SequenceService : public IService {
public:
    void OnUpdate() override {}
    void DeInit() override {}

    void StartSequence(const std::shared_ptr<GameSequence>& sequence);
    bool TryStartSequence(const std::shared_ptr<GameSequence>& sequence);

private:
    std::shared_ptr<GameSequence>
        _currentRunningSequence;  // never set: nothing tracks the running one
};

}  // namespace game
