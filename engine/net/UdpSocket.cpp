/*
 * Wraps a non-blocking datagram descriptor so that tasks can await its traffic. The descriptor
 * sits in a shared State which each send and receive copies into its polling predicate, so a
 * waiting operation outlives the socket object itself. Close marks that State with -1, and the
 * next poll then throws through CheckedFd. System call failures leave as SocketException, except
 * those that WouldBlock accepts, which mean another try on a later poll.
 */
#include "engine/net/UdpSocket.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/net/NetExceptions.h"
#include "engine/task/Scheduler.h"

namespace engine::net {

struct UdpSocket::State {
    int fd = -1;
};

namespace {

[[noreturn]] void ThrowErrno(int code) { throw SocketException(code, std::strerror(code)); }

// EINTR counts as well: an interrupted call moved no data, so trying again is the same as for a
// full or empty buffer.
bool WouldBlock(int code) { return code == EAGAIN || code == EWOULDBLOCK || code == EINTR; }

int CheckedFd(const std::shared_ptr<UdpSocket::State>& state) {
    // An operation left waiting when the socket was closed ends with the error the platform
    // gives for a closed descriptor.
    if (state->fd < 0) ThrowErrno(EBADF);
    return state->fd;
}
}  // namespace

UdpSocket::UdpSocket(AddressFamily family) : state_(std::make_shared<State>()) {
    int domain = family == AddressFamily::InterNetwork     ? AF_INET
                 : family == AddressFamily::InterNetworkV6 ? AF_INET6
                                                           : -1;
    // Checked before the system call, so an unknown family is reported as EAFNOSUPPORT and no
    // descriptor is opened.
    if (domain < 0) ThrowErrno(EAFNOSUPPORT);
    state_->fd = ::socket(domain, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_UDP);
    if (state_->fd < 0) ThrowErrno(errno);
}

UdpSocket::~UdpSocket() { Close(); }

void UdpSocket::Close() {
    if (state_->fd >= 0) {
        ::close(state_->fd);
        // The -1 makes a second Close, including the one from the destructor, do nothing. It also
        // keeps waiting operations away from a descriptor number that the system may already have
        // given to something else.
        state_->fd = -1;
    }
}

bool UdpSocket::IsOpen() const { return state_->fd >= 0; }

void UdpSocket::SetTimeouts(int sendMilliseconds, int receiveMilliseconds) {
    const int fd = CheckedFd(state_);
    auto set = [fd](int option, int ms) {
        timeval tv{};
        // The option takes whole seconds plus microseconds: 1500 ms becomes 1 s and 500000 us.
        tv.tv_sec = ms / 1000;
        tv.tv_usec = (ms % 1000) * 1000;
        if (::setsockopt(fd, SOL_SOCKET, option, &tv, sizeof tv) != 0) ThrowErrno(errno);
    };
    set(SO_SNDTIMEO, sendMilliseconds);
    set(SO_RCVTIMEO, receiveMilliseconds);
}

void UdpSocket::Bind(const IpAddress& address, std::uint16_t port) {
    sockaddr_storage sa{};
    const unsigned len = address.ToSockaddr(port, sa);
    // A length of 0 means the address has no socket form, so bind is not tried.
    if (len == 0) ThrowErrno(EAFNOSUPPORT);
    if (::bind(CheckedFd(state_), reinterpret_cast<sockaddr*>(&sa), len) != 0) ThrowErrno(errno);
}

// After a Bind to port 0 this gives the port the system picked. Ports are stored in network byte
// order, hence ntohs.
std::uint16_t UdpSocket::LocalPort() const {
    sockaddr_storage sa{};
    socklen_t len = sizeof sa;
    if (::getsockname(CheckedFd(state_), reinterpret_cast<sockaddr*>(&sa), &len) != 0)
        ThrowErrno(errno);
    if (sa.ss_family == AF_INET) return ntohs(reinterpret_cast<sockaddr_in*>(&sa)->sin_port);
    return ntohs(reinterpret_cast<sockaddr_in6*>(&sa)->sin6_port);
}

Task<> UdpSocket::ConnectAsync(const IpAddress& address, std::uint16_t port) {
    // Connecting a datagram socket only records the peer, so it never has to wait.
    sockaddr_storage sa{};
    const unsigned len = address.ToSockaddr(port, sa);
    // Failures are put into the returned task, so the caller meets them when awaiting and not at
    // the call.
    try {
        if (len == 0) ThrowErrno(EAFNOSUPPORT);
        if (::connect(CheckedFd(state_), reinterpret_cast<sockaddr*>(&sa), len) != 0)
            ThrowErrno(errno);
    } catch (...) {
        return FromException(std::current_exception());
    }
    return CompletedTask();
}

Task<std::size_t> UdpSocket::SendAsync(std::span<const std::uint8_t> data,
                                       CancellationToken token) {
    auto state = state_;
    // The bytes are copied because a retry can run frames later, when the caller's span may no
    // longer be valid.
    std::vector<std::uint8_t> copy(data.begin(), data.end());
    // Shared because WaitUntil gets its own copy of the predicate, and the count written there
    // must be visible here.
    auto sent = std::make_shared<std::size_t>(0);
    auto trySend = [state, copy, sent] {
        const ssize_t n =
            ::send(CheckedFd(state), copy.data(), copy.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n >= 0) {
            *sent = static_cast<std::size_t>(n);
            return true;
        }
        if (WouldBlock(errno)) return false;
        ThrowErrno(errno);
    };
    // A datagram usually leaves at once; only a full send buffer makes it wait for the frame loop.
    if (trySend()) co_return *sent;
    Task<> leaves = WaitUntil(trySend, std::move(token));  // made outside the co_await, see Dns.cpp
    co_await leaves;
    co_return *sent;
}

Task<std::vector<std::uint8_t>> UdpSocket::ReceiveAsync(std::size_t maxBytes,
                                                        CancellationToken token) {
    auto state = state_;
    auto datagram = std::make_shared<std::vector<std::uint8_t>>();
    Task<> arrived = WaitUntil(
        [state, datagram, maxBytes] {
            // Each try restores the full capacity; recv writes into existing elements, so reserved
            // space would not do.
            datagram->resize(maxBytes);
            const ssize_t n = ::recv(CheckedFd(state), datagram->data(), datagram->size(),
                                     MSG_DONTWAIT | MSG_TRUNC);
            if (n >= 0) {
                // With MSG_TRUNC, n is the datagram's real length even when it did not fit: 1500
                // bytes read with maxBytes 1024 gives n = 1500, and the result keeps 1024. An
                // empty datagram gives n = 0 and completes with an empty vector.
                datagram->resize(std::min(static_cast<std::size_t>(n), maxBytes));
                return true;
            }
            if (WouldBlock(errno)) return false;
            ThrowErrno(errno);
        },
        std::move(token));
    co_await arrived;
    co_return std::move(*datagram);
}

}  // namespace engine::net
