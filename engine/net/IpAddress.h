#pragma once
// An IP address as the name resolver hands it out: its family and its bytes in network order.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sockaddr;
struct sockaddr_storage;

namespace engine::net {

enum class AddressFamily { InterNetwork, InterNetworkV6, Unknown };

struct IpAddress {
    AddressFamily family = AddressFamily::Unknown;
    std::array<std::uint8_t, 16> bytes{};  // IPv4 uses the first four
    std::uint32_t scopeId = 0;             // IPv6 link-local zone

    // A numeric IPv4 or IPv6 text; none for anything else (no lookup is made).
    static std::optional<IpAddress> Parse(std::string_view text);
    // From a socket address of either family; Unknown family for any other.
    static IpAddress FromSockaddr(const sockaddr* address);
    static IpAddress Loopback() { return *Parse("127.0.0.1"); }

    // Fills `out` with this address and port; answers its length (0 for an Unknown family).
    unsigned ToSockaddr(std::uint16_t port, sockaddr_storage& out) const;
    std::string ToString() const;
    bool operator==(const IpAddress&) const = default;
};

}  // namespace engine::net
