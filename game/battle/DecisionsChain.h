#pragma once
#include <deque>
#include <memory>

#include "engine/core/Cancellation.h"
#include "engine/task/Task.h"
#include "game/battle/Decision.h"

namespace game::idle {

// The bot's queued decisions, taken first in, first out.
class DecisionsChain : public std::enable_shared_from_this<DecisionsChain> {
public:
    explicit DecisionsChain(BotBrain& botBrain) : _botBrain(&botBrain) {}

    void AppendDecision(std::shared_ptr<Decision> decision);
    void Clear() { _decisions.clear(); }
    size_t Count() const { return _decisions.size(); }

    // Runs the queue until it is empty; a cancellation ends it quietly. The chain keeps itself
    // alive until the run ends.
    engine::Task<> Execute(engine::CancellationToken cancellationToken);

private:
    BotBrain* _botBrain;
    std::deque<std::shared_ptr<Decision>> _decisions;
};

}  // namespace game::idle
