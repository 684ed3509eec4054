/*
 * Keeps callbacks in state shared by source and tokens until the first Cancel runs them.
 */
#include "engine/core/Cancellation.h"

namespace engine {

void CancellationToken::Register(std::function<void()> callback) const {
    if (!state_) return;
    if (state_->cancelled) {
        callback();
        return;
    }
    state_->callbacks.push_back(std::move(callback));
}

void CancellationTokenSource::Cancel() {
    if (state_->cancelled) return;
    state_->cancelled = true;
    // Moved out first, so a callback may call Register or Cancel without disturbing this loop.
    auto callbacks = std::move(state_->callbacks);
    state_->callbacks.clear();
    for (auto& cb : callbacks) cb();
}

}  // namespace engine
