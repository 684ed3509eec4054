/*
 * Packs and unpacks the words of a time packet and judges a server's answer. A reply has to pass
 * CheckReply before ReplyTicks is used, because ReplyTicks does no judging itself: it reads the
 * two words at bytes 40 and 44 and passes them to TimestampTicks.
 */
#include "game/platform/NtpPacket.h"

namespace game::NtpPacket {

std::uint32_t ReadBigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    // Subtracting after the first test avoids `at + 4`, which could wrap for a huge offset.
    if (at > bytes.size() || bytes.size() - at < 4) return 0;
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

void WriteBigEndian32(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t value) {
    if (at > bytes.size() || bytes.size() - at < 4) return;
    bytes[at] = static_cast<std::uint8_t>(value >> 24);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 16);
    bytes[at + 2] = static_cast<std::uint8_t>(value >> 8);
    bytes[at + 3] = static_cast<std::uint8_t>(value);
}

std::int64_t PingTicks(std::int64_t elapsed, std::int64_t frequency) {
    // With 2500000000 counts at 1000000000 per second, the quotient gives 20000000 ticks and the
    // remainder 5000000, so 2.5 seconds in all.
    if (frequency <= 0) return 0;
    // Split so that a long wait on a fine stopwatch cannot overflow.
    return elapsed / frequency * TicksPerSecond + elapsed % frequency * TicksPerSecond / frequency;
}

std::int64_t TimestampTicks(std::uint32_t seconds, std::uint32_t fraction, std::int64_t pingTicks) {
    std::int64_t fullSeconds = seconds;
    if ((seconds & 0x80000000u) == 0) fullSeconds += std::int64_t{1} << 32;
    // The fraction counts units of 1/2^32 second: 0x80000000 becomes 5000000 ticks, half a second.
    // The product needs 64 bits.
    const auto fractionTicks =
        static_cast<std::int64_t>((static_cast<std::uint64_t>(fraction) * TicksPerSecond) >> 32);
    return TicksTo1900 + fullSeconds * TicksPerSecond + fractionTicks + pingTicks / 2;
}

std::optional<std::string> CheckReply(std::span<const std::uint8_t> reply,
                                      std::span<const std::uint8_t, 8> ourTransmit) {
    // This test must stay first, since the code below indexes up to byte 47 without further bounds
    // checks.
    if (reply.size() < Size)
        return "the reply has " + std::to_string(reply.size()) + " bytes, fewer than 48";
    // The first byte packs three fields: 0x24 splits into leap 0, version 4 and mode 4.
    const int leap = reply[0] >> 6;
    const int version = (reply[0] >> 3) & 7;
    const int mode = reply[0] & 7;
    const int stratum = reply[1];
    if (mode != 4) return "mode " + std::to_string(mode) + " is not a server reply";
    if (version != 3 && version != 4)
        return "version " + std::to_string(version) + " is not supported";
    if (leap == 3) return "the server's clock is not synchronised";
    // With stratum 0, bytes 12 to 15 hold a short ASCII code; unprintable bytes become '?' so the
    // message stays readable.
    if (stratum == 0) {
        std::string code;
        for (std::size_t i = 12; i < 16; ++i)
            code += reply[i] >= 0x20 && reply[i] < 0x7F ? static_cast<char>(reply[i]) : '?';
        return "the server refused to answer (kiss code " + code + ")";
    }
    if (stratum > 15) return "stratum " + std::to_string(stratum) + " is out of range";
    bool zero = true;
    for (std::size_t i = 40; i < 48; ++i) zero = zero && reply[i] == 0;
    if (zero) return "the transmit timestamp is zero";
    // A server copies the client's transmit timestamp into bytes 24 to 31, which ties the reply to
    // this request.
    for (std::size_t i = 0; i < 8; ++i)
        if (reply[24 + i] != ourTransmit[i]) return "the reply does not answer our request";
    return std::nullopt;
}

std::int64_t ReplyTicks(std::span<const std::uint8_t> reply, std::int64_t pingTicks) {
    return TimestampTicks(ReadBigEndian32(reply, 40), ReadBigEndian32(reply, 44), pingTicks);
}

}  // namespace game::NtpPacket
