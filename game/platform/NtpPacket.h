#pragma once
// The bytes of an SNTP exchange, apart from any socket: reading a reply, judging it and turning
// its transmit timestamp into a time. A reply is outside input, so everything here is bounded by
// the reply's length and never throws; it has no other dependency, so the fuzzers build it alone.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace game::NtpPacket {

inline constexpr std::size_t Size = 48;
inline constexpr std::int64_t TicksPerSecond = 10000000;
inline constexpr std::int64_t TicksPerDay = 864000000000;
inline constexpr std::int64_t TicksTo1900 = std::int64_t{693595} * TicksPerDay;

// The big-endian word at `at`; 0 when the bytes end before it.
std::uint32_t ReadBigEndian32(std::span<const std::uint8_t> bytes, std::size_t at);
void WriteBigEndian32(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t value);

// The wait in 100 ns ticks from a stopwatch reading and its frequency, truncated; 0 for a
// frequency that is not above 0.
std::int64_t PingTicks(std::int64_t elapsed, std::int64_t frequency);
// The time of a transmit timestamp plus half the wait. Seconds with the top bit clear count from
// the era that starts in 2036, so the field reads right until 2104.
std::int64_t TimestampTicks(std::uint32_t seconds, std::uint32_t fraction, std::int64_t pingTicks);
// Why a reply cannot be used, or none when it can: its length, mode, version, leap indicator,
// stratum, transmit timestamp and the echo of our own transmit timestamp.
std::optional<std::string> CheckReply(std::span<const std::uint8_t> reply,
                                      std::span<const std::uint8_t, 8> ourTransmit);
// The ticks of a reply that passed `CheckReply`, corrected by half the wait.
std::int64_t ReplyTicks(std::span<const std::uint8_t> reply, std::int64_t pingTicks);

}  // namespace game::NtpPacket
