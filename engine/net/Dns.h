#pragma once
// Host name lookup that never blocks the frame loop: the platform resolver runs on a thread of
// its own and the awaiting task is resumed by the frame loop once it has answered.
#include <string>
#include <vector>

#include "engine/core/Cancellation.h"
#include "engine/net/IpAddress.h"
#include "engine/task/Task.h"

namespace engine::net {

class Dns {
public:
    // Every address of the host, in the resolver's order, one per address (not per socket type).
    // Fails with SocketException when the resolver answers an error. A lookup that outlives its
    // awaiter (a lost race, a cancellation) finishes on its thread and is dropped.
    static Task<std::vector<IpAddress>> GetHostAddressesAsync(std::string host,
                                                              CancellationToken token = {});
};

}  // namespace engine::net
