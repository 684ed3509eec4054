// An SNTP reply is outside input: whatever arrives, judging it and reading its time stay inside
// its bytes. The input is our 8-byte transmit stamp, 8 bytes of stopwatch reading, then the reply.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "game/platform/NtpPacket.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace game;
    if (size < 16) return 0;
    std::array<std::uint8_t, 8> ours{};
    std::memcpy(ours.data(), data, 8);
    std::int64_t elapsed = 0;
    std::memcpy(&elapsed, data + 8, 8);
    const std::span<const std::uint8_t> reply(data + 16, size - 16);

    const auto problem = NtpPacket::CheckReply(reply, ours);
    // A stopwatch never runs backwards and a wait of more than a day is no reply.
    const std::int64_t ping =
        NtpPacket::PingTicks(elapsed < 0 ? -(elapsed + 1) : elapsed, 1'000'000'000);
    if (ping < 0) std::abort();
    if (problem) return 0;
    if (reply.size() < NtpPacket::Size) std::abort();  // accepted a short reply
    if (std::memcmp(reply.data() + 24, ours.data(), 8) != 0) std::abort();  // not our answer
    const std::int64_t clampedPing = ping % (NtpPacket::TicksPerDay * 2);
    const std::int64_t ticks = NtpPacket::ReplyTicks(reply, clampedPing);
    // Every 32-bit seconds field reads as 1968..2104, never before 1900 or past the calendar.
    if (ticks < NtpPacket::TicksTo1900) std::abort();
    return 0;
}
