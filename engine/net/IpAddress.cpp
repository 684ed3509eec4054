/*
 * Converts addresses between text, socket structures and the family-plus-bytes form of IpAddress.
 * Bytes stay in network order throughout, so only the port needs swapping. Unused bytes stay zero,
 * which matters because the defaulted equality compares all sixteen.
 */
#include "engine/net/IpAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>

namespace engine::net {

std::optional<IpAddress> IpAddress::Parse(std::string_view text) {
    // inet_pton needs a terminated string, which a string_view does not promise.
    const std::string s(text);
    IpAddress a;
    if (inet_pton(AF_INET, s.c_str(), a.bytes.data()) == 1) {
        a.family = AddressFamily::InterNetwork;
        return a;
    }
    if (inet_pton(AF_INET6, s.c_str(), a.bytes.data()) == 1) {
        a.family = AddressFamily::InterNetworkV6;
        return a;
    }
    return std::nullopt;
}

IpAddress IpAddress::FromSockaddr(const sockaddr* address) {
    IpAddress a;
    // Null gives the same Unknown address as an unsupported family.
    if (!address) return a;
    if (address->sa_family == AF_INET) {
        sockaddr_in in{};
        // Copied into a local of the right type, which avoids reading through a pointer of another
        // type or alignment. The port is not kept.
        std::memcpy(&in, address, sizeof in);
        a.family = AddressFamily::InterNetwork;
        std::memcpy(a.bytes.data(), &in.sin_addr, 4);
    } else if (address->sa_family == AF_INET6) {
        sockaddr_in6 in6{};
        std::memcpy(&in6, address, sizeof in6);
        a.family = AddressFamily::InterNetworkV6;
        std::memcpy(a.bytes.data(), &in6.sin6_addr, 16);
        a.scopeId = in6.sin6_scope_id;
    }
    return a;
}

unsigned IpAddress::ToSockaddr(std::uint16_t port, sockaddr_storage& out) const {
    // Cleared first, so the bytes beyond the shorter IPv4 structure are zero, as is everything for
    // an Unknown family.
    std::memset(&out, 0, sizeof out);
    if (family == AddressFamily::InterNetwork) {
        sockaddr_in in{};
        in.sin_family = AF_INET;
        in.sin_port = htons(port);
        std::memcpy(&in.sin_addr, bytes.data(), 4);
        std::memcpy(&out, &in, sizeof in);
        return sizeof in;
    }
    if (family == AddressFamily::InterNetworkV6) {
        sockaddr_in6 in6{};
        in6.sin6_family = AF_INET6;
        in6.sin6_port = htons(port);
        std::memcpy(&in6.sin6_addr, bytes.data(), 16);
        in6.sin6_scope_id = scopeId;
        std::memcpy(&out, &in6, sizeof in6);
        return sizeof in6;
    }
    return 0;
}

std::string IpAddress::ToString() const {
    // Large enough for either family's text. The scope id is not printed, so addresses differing
    // only in zone look alike.
    char text[INET6_ADDRSTRLEN] = {};
    if (family == AddressFamily::InterNetwork) inet_ntop(AF_INET, bytes.data(), text, sizeof text);
    else if (family == AddressFamily::InterNetworkV6)
        inet_ntop(AF_INET6, bytes.data(), text, sizeof text);
    else return "(unknown family)";
    return text;
}

}  // namespace engine::net
