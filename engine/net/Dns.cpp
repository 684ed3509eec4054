/*
 * Runs a blocking getaddrinfo on a detached thread and hands its outcome to a coroutine through a
 * shared Lookup. The worker fills the Lookup under its mutex and then sets done. The coroutine
 * waits on that flag, then either throws the stored error or returns the addresses.
 */
#include "engine/net/Dns.h"

#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/net/NetExceptions.h"
#include "engine/task/Scheduler.h"

namespace engine::net {
namespace {

struct Lookup {
    std::atomic<bool> done{false};
    std::mutex mutex;
    std::vector<IpAddress> addresses;
    int error = 0;
    std::string message;
};

void Resolve(const std::string& host, Lookup& lookup) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;  // one entry per address
    addrinfo* list = nullptr;
    // Runs before the mutex is taken, so a slow lookup never holds the lock.
    const int rc = getaddrinfo(host.c_str(), nullptr, &hints, &list);
    std::lock_guard lock(lookup.mutex);
    if (rc != 0) {
        lookup.error = rc;
        lookup.message = gai_strerror(rc);
    } else {
        for (addrinfo* p = list; p; p = p->ai_next) {
            IpAddress a = IpAddress::FromSockaddr(p->ai_addr);
            // Repeated addresses are skipped and the first occurrence keeps its place: A, B, A
            // gives A, B.
            if (std::find(lookup.addresses.begin(), lookup.addresses.end(), a) ==
                lookup.addresses.end())
                lookup.addresses.push_back(a);
        }
        freeaddrinfo(list);
    }
}

}  // namespace

Task<std::vector<IpAddress>> Dns::GetHostAddressesAsync(std::string host, CancellationToken token) {
    auto lookup = std::make_shared<Lookup>();
    // The thread holds its own reference and its own copy of the host, so both outlive a coroutine
    // that ends early.
    std::thread([lookup, host] {
        Resolve(host, *lookup);
        // Set last, so a waiter that sees true finds the results complete.
        lookup->done.store(true);
    }).detach();
    // The wait is made outside the co_await expression: the compiler mishandles temporaries with
    // destructors inside one.
    Task<> answered = WaitUntil([lookup] { return lookup->done.load(); }, std::move(token));
    co_await answered;
    std::lock_guard lock(lookup->mutex);
    if (lookup->error != 0) throw SocketException(lookup->error, lookup->message);
    co_return lookup->addresses;
}

}  // namespace engine::net
