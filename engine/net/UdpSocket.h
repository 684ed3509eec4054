#pragma once
// A non-blocking datagram socket whose sends and receives are awaited from tasks; the frame loop
// polls them once per frame. Closing the socket ends every operation still waiting on it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Cancellation.h"
#include "engine/net/IpAddress.h"
#include "engine/task/Task.h"

namespace engine::net {

class UdpSocket {
public:
    // Opens a socket of the family (IPv4 or IPv6); fails with SocketException.
    explicit UdpSocket(AddressFamily family);
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    // The operating system's send and receive time-outs (SO_SNDTIMEO / SO_RCVTIMEO).
    void SetTimeouts(int sendMilliseconds, int receiveMilliseconds);
    // Binds to a local address and port (0: any free port); for servers and tests.
    void Bind(const IpAddress& address, std::uint16_t port);
    std::uint16_t LocalPort() const;

    // Fixes the peer: sends go to it, only its datagrams are received, and an unreachable peer is
    // reported by the next receive.
    Task<> ConnectAsync(const IpAddress& address, std::uint16_t port);
    // Sends one datagram to the connected peer; answers the bytes sent.
    Task<std::size_t> SendAsync(std::span<const std::uint8_t> data, CancellationToken token = {});
    // The next datagram from the connected peer, cut at maxBytes.
    Task<std::vector<std::uint8_t>> ReceiveAsync(std::size_t maxBytes,
                                                 CancellationToken token = {});

    void Close();
    bool IsOpen() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace engine::net
