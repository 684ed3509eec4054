#pragma once
// The first source of the trusted clock: one SNTP request and reply over UDP, corrected by half
// of the wait for the reply. It never fails loudly: every failure is a warning and no time.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/net/IpAddress.h"
#include "engine/task/Task.h"
#include "game/platform/DateTimeUtils.h"

namespace game {

class NtpTimeProvider {
public:
    static constexpr std::int32_t DaysTo1900 = 693595;
    static constexpr std::int64_t TicksPerSecond = 10000000;
    static constexpr std::int64_t TicksPerDay = 864000000000;
    static constexpr std::int64_t TicksTo1900 = DaysTo1900 * TicksPerDay;
    static constexpr std::uint16_t DefaultPort = 123;
    static constexpr int RaceMilliseconds = 500;

    // The server asked: the host of the settings.
    static std::string NtpServer();

    // The server's time when its reply arrived (kind UTC), asking the server of the settings.
    static engine::Task<std::optional<DateTime>> GetNetworkTime();
    static engine::Task<std::optional<DateTime>> GetNetworkTime(std::string ntpServer,
                                                                std::uint16_t port);
    // The host's addresses in the resolver's order; empty on failure or after 500 ms.
    static engine::Task<std::vector<engine::net::IpAddress>> GetNtpServerAddressesAsync(
        std::string ntpServer);

    // The first IPv4 or IPv6 address of the list.
    static std::optional<engine::net::IpAddress> ChooseAddress(
        const std::vector<engine::net::IpAddress>& addresses);
    // The wait in 100 ns ticks from a stopwatch reading and its frequency, truncated.
    static std::int64_t PingTicks(std::int64_t elapsed, std::int64_t frequency);
    // The time of a transmit timestamp plus half the wait. Seconds with the top bit clear count
    // from the era that starts in 2036, so the field reads right until 2104.
    static std::int64_t TimestampTicks(std::uint32_t seconds, std::uint32_t fraction,
                                       std::int64_t pingTicks);
    // Why a reply cannot be used, or none when it can: its length, mode, version, leap
    // indicator, stratum, transmit timestamp and the echo of our own transmit timestamp.
    static std::optional<std::string> CheckReply(std::span<const std::uint8_t> reply,
                                                 std::span<const std::uint8_t, 8> ourTransmit);
};

}  // namespace game
