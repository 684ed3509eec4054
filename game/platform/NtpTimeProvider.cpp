/*
 * Asks one NTP server for the time and turns its reply into a UTC DateTime. The two-argument
 * GetNetworkTime runs the exchange: it stamps a request, resolves the host, connects, sends and
 * receives, racing the lookup and each socket step against a delay of RaceMilliseconds. The reply
 * then has to pass CheckReply and ServerTimeService's range test before its time is returned. The
 * packet arithmetic is forwarded to NtpPacket, and nothing is kept between calls.
 */
#include "game/platform/NtpTimeProvider.h"

#include <cxxabi.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <random>

#include "engine/core/Log.h"
#include "engine/net/Dns.h"
#include "engine/net/NetExceptions.h"
#include "engine/net/RealtimeDelay.h"
#include "engine/net/UdpSocket.h"
#include "engine/task/WhenAll.h"
#include "game/platform/NtpPacket.h"
#include "game/platform/ServerTimeConfig.h"
#include "game/platform/ServerTimeService.h"

namespace game {
namespace {

using engine::net::AddressFamily;
using engine::net::IpAddress;

constexpr size_t kPacketSize = NtpPacket::Size;

// Our transmit timestamp: the device time in the packet's format, with random low bits, so a
// forged or stale reply that does not echo it is recognised.
void StampRequest(std::span<std::uint8_t> request) {
    const DateTime now = DateTimeUtils::UtcNow();
    const std::int64_t since1900 = now.ticks - NtpTimeProvider::TicksTo1900;
    // The cast keeps the low 32 bits, so the count starts again from 0 in 2036, as the packet
    // format does.
    const auto seconds = static_cast<std::uint32_t>(since1900 / NtpTimeProvider::TicksPerSecond);
    const auto subTicks = static_cast<std::uint64_t>(since1900 % NtpTimeProvider::TicksPerSecond);
    // The part of a second is rescaled from ten-millionths to units of 1/2^32: 5000000 ticks
    // become 0x80000000. The shift comes before the division to keep the precision.
    std::uint32_t fraction =
        static_cast<std::uint32_t>((subTicks << 32) / NtpTimeProvider::TicksPerSecond);
    try {
        std::random_device random;
        // Replacing the low 16 bits moves the stamp by less than 16 microseconds, as 65536 / 2^32
        // of a second is about 15.3.
        fraction = (fraction & 0xFFFF0000u) | (random() & 0xFFFFu);
    } catch (const std::exception&) {
        // Without an entropy source the device time alone still tells our reply apart.
    }
    NtpPacket::WriteBigEndian32(request, 40, seconds);
    NtpPacket::WriteBigEndian32(request, 44, fraction);
}

std::string TypeName(const std::exception& e) {
    // This type is given its short name; the demangled form used for other types includes their
    // namespaces.
    if (dynamic_cast<const engine::net::TimeoutException*>(&e)) return "TimeoutException";
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
    // __cxa_demangle returns a malloc'ed buffer, so the text is copied into a string before the
    // buffer is freed. If demangling fails, the raw type name is used, and free accepts the null
    // pointer.
    std::string out = status == 0 && name ? name : typeid(e).name();
    std::free(name);
    return out;
}

}  // namespace

std::string NtpTimeProvider::NtpServer() { return ServerTimeService::Settings()->NtpServer; }

engine::Task<std::optional<DateTime>> NtpTimeProvider::GetNetworkTime() {
    const int port = ServerTimeService::Settings()->NtpPort;
    // A port outside 1 to 65535 falls back to 123. Without the test the narrowing cast would
    // change it silently: 70000 would become 4464.
    return GetNetworkTime(
        NtpServer(), port > 0 && port <= 65535 ? static_cast<std::uint16_t>(port) : DefaultPort);
}

engine::Task<std::vector<IpAddress>> NtpTimeProvider::GetNtpServerAddressesAsync(
    std::string ntpServer) {
    try {
        auto lookup = engine::net::Dns::GetHostAddressesAsync(ntpServer);
        auto timeout = engine::net::RealtimeDelay(RaceMilliseconds);
        auto race = engine::WhenAny(lookup, timeout);
        // The race gives the index of the task that finished first, so 0 means that the lookup
        // beat the delay and its result can be taken.
        if (co_await race == 0) co_return lookup.GetResult();
        // Caught just below, so a timeout ends like a failed lookup: one warning and an empty
        // list.
        throw engine::net::TimeoutException("DNS resolution timeout");
    } catch (const std::exception& e) {
        engine::Debug::LogWarning("Failed to resolve DNS for " + ntpServer + ": " + e.what());
    }
    co_return std::vector<IpAddress>{};
}

// Takes the resolver's first usable address whichever family it has. The caller tries this one
// address and does not move on to the next if it fails.
std::optional<IpAddress> NtpTimeProvider::ChooseAddress(const std::vector<IpAddress>& addresses) {
    for (const auto& a : addresses)
        if (a.family == AddressFamily::InterNetwork || a.family == AddressFamily::InterNetworkV6)
            return a;
    return std::nullopt;
}

std::int64_t NtpTimeProvider::PingTicks(std::int64_t elapsed, std::int64_t frequency) {
    return NtpPacket::PingTicks(elapsed, frequency);
}

std::int64_t NtpTimeProvider::TimestampTicks(std::uint32_t seconds, std::uint32_t fraction,
                                             std::int64_t pingTicks) {
    return NtpPacket::TimestampTicks(seconds, fraction, pingTicks);
}

std::optional<std::string> NtpTimeProvider::CheckReply(
    std::span<const std::uint8_t> reply, std::span<const std::uint8_t, 8> ourTransmit) {
    return NtpPacket::CheckReply(reply, ourTransmit);
}

engine::Task<std::optional<DateTime>> NtpTimeProvider::GetNetworkTime(std::string ntpServer,
                                                                      std::uint16_t port) {
    std::array<std::uint8_t, kPacketSize> ntpData{};
    ntpData[0] = 0x23;  // leap indicator 0, version 4, mode 3 (client)
    // Stamping before the lookup does no harm to the result: the stamp just identifies the
    // request, while the wait is measured separately by t1 and t2.
    StampRequest(ntpData);
    std::array<std::uint8_t, 8> ourTransmit{};
    // Bytes 40 to 47 are kept aside for CheckReply, which looks for them in the reply.
    std::copy(ntpData.begin() + 40, ntpData.end(), ourTransmit.begin());

    auto lookup = GetNtpServerAddressesAsync(ntpServer);
    const auto addresses = co_await lookup;
    if (addresses.empty()) {
        engine::Debug::LogWarning("No IP addresses found for the NTP server.");
        co_return std::nullopt;
    }
    const auto address = ChooseAddress(addresses);
    if (!address) {
        engine::Debug::LogWarning("No matching IP address found for the socket address family.");
        co_return std::nullopt;
    }

    try {
        // The socket is opened for the family of the chosen address, so IPv4 and IPv6 servers
        // share the same path.
        engine::net::UdpSocket socket(address->family);
        socket.SetTimeouts(100, 100);

        auto connect = socket.ConnectAsync(*address, port);
        auto connectTimeout = engine::net::RealtimeDelay(RaceMilliseconds);
        auto connectRace = engine::WhenAny(connect, connectTimeout);
        if (co_await connectRace != 0) throw engine::net::TimeoutException("NTP connect timeout");

        auto send = socket.SendAsync(ntpData);
        auto sendTimeout = engine::net::RealtimeDelay(RaceMilliseconds);
        auto sendRace = engine::WhenAny(send, sendTimeout);
        if (co_await sendRace != 0) throw engine::net::TimeoutException("NTP send timeout");

        using Stopwatch = std::chrono::steady_clock;
        // Started once the send has finished, so name lookup and connecting do not count towards
        // the wait. A steady clock is used because the device clock may be set in the meantime.
        const auto t1 = Stopwatch::now();
        // The limit is above the 48 bytes needed, so a reply with extra data after the header can
        // still be read; the bytes past 48 are ignored.
        auto receive = socket.ReceiveAsync(512);
        auto receiveTimeout = engine::net::RealtimeDelay(RaceMilliseconds);
        auto receiveRace = engine::WhenAny(receive, receiveTimeout);
        if (co_await receiveRace != 0) throw engine::net::TimeoutException("NTP receive timeout");
        const auto t2 = Stopwatch::now();
        socket.Close();

        const std::vector<std::uint8_t> reply = receive.GetResult();
        if (auto problem = CheckReply(reply, ourTransmit)) {
            engine::Debug::LogWarning("NTP reply rejected: " + *problem);
            co_return std::nullopt;
        }
        // Counts per second: a clock with a period of 1/1000000000 gives 1000000000.
        constexpr std::int64_t frequency = Stopwatch::period::den / Stopwatch::period::num;
        const std::int64_t ping = PingTicks((t2 - t1).count(), frequency);
        const DateTime time{NtpPacket::ReplyTicks(reply, ping), DateTimeKind::Utc};
        // A well-formed reply can still carry an absurd date, so the result must also fall inside
        // the range that the HTTP sources are held to.
        if (!ServerTimeService::ValidatedTime(time)) {
            engine::Debug::LogWarning("NTP reply rejected: the time " +
                                      DateTimeUtils::Format(time) + " is not plausible");
            co_return std::nullopt;
        }
        co_return time;
    } catch (const engine::net::SocketException& e) {
        engine::Debug::LogWarning(
            std::string("Failed to validate time via NTP: SocketException (") + e.what() +
            "), looks like client is offline");
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(TypeName(e) + ": " + e.what());
    }
    // The caught failures above end here, so a caller sees an empty result and needs no handler
    // for them.
    co_return std::nullopt;
}

}  // namespace game
