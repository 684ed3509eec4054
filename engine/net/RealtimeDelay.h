#pragma once
// Waits measured on the real clock rather than in frame time. Network deadlines are about the
// world outside the game: a hitch, a paused time scale or a stepped test must not stretch them.
#include "engine/core/Cancellation.h"
#include "engine/task/Task.h"

namespace engine::net {

// Completes at the first frame-loop check after `milliseconds` of real time have passed.
Task<> RealtimeDelay(int milliseconds, CancellationToken token = {});

// Cancels the source once `milliseconds` of real time have passed (checked once per frame).
void CancelAfter(const CancellationTokenSource& source, int milliseconds);

}  // namespace engine::net
