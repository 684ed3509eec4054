/*
 * Runs queued bot decisions one at a time as a coroutine, checking for cancellation before the
 * first and after each one.
 */
#include "game/battle/DecisionsChain.h"

#include "engine/core/Log.h"

namespace game::idle {

void DecisionsChain::AppendDecision(std::shared_ptr<Decision> decision) {
    if (decision) _decisions.push_back(std::move(decision));
}

engine::Task<> DecisionsChain::Execute(engine::CancellationToken cancellationToken) {
    std::shared_ptr<DecisionsChain> self = shared_from_this();
    if (cancellationToken.IsCancellationRequested()) co_return;
    try {
        while (!self->_decisions.empty()) {
            std::shared_ptr<Decision> next = self->_decisions.front();
            // Taken off the queue before it runs, so Clear or AppendDecision during the await
            // touches only the waiting decisions.
            self->_decisions.pop_front();
            auto step = next->Execute(*self->_botBrain, cancellationToken);
            co_await step;
            if (cancellationToken.IsCancellationRequested()) co_return;
        }
    } catch (const engine::OperationCanceledException&) {
    }
}

}  // namespace game::idle
