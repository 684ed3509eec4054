/*
 * Waits on the steady clock, so changes to the system time do not shift a delay.
 */
#include "engine/net/RealtimeDelay.h"

#include <chrono>

#include "engine/task/Scheduler.h"

namespace engine::net {

Task<> RealtimeDelay(int milliseconds, CancellationToken token) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    // Zero or negative delays are already due at the first check.
    return WaitUntil([until] { return std::chrono::steady_clock::now() >= until; },
                     std::move(token));
}

namespace {
// Takes the source by value, so the coroutine keeps a copy after CancelAfter returns.
Task<> CancelLater(CancellationTokenSource source, int milliseconds) {
    Task<> due = RealtimeDelay(milliseconds);
    co_await due;
    source.Cancel();
}
}  // namespace

void CancelAfter(const CancellationTokenSource& source, int milliseconds) {
    Forget(CancelLater(source, milliseconds));
}

}  // namespace engine::net
