/*
 * Asks the game's network clock for the time, first from a real chrony server and then from small
 * fake servers whose answers each test shapes itself. A lookup runs as a task, so the app has to
 * be stepped until the task completes. Failure shows in two places, an empty result and warnings
 * in the app's log, and the tests check both. Where several lookups share one app, the log is
 * cleared between them so that an earlier warning can't satisfy a later check.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "game/platform/NtpTimeProvider.h"
#include "tests/peer/clock/ClockPeers.h"

namespace {

using namespace hexpulse::test;
using game::DateTime;
using game::DateTimeUtils;
using game::NtpTimeProvider;
using Packet = std::vector<std::uint8_t>;

std::optional<DateTime> Ask(TestApp& app, const std::string& host, std::uint16_t port) {
    auto task = NtpTimeProvider::GetNetworkTime(host, port);
    // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
    // returns a value.
    EXPECT_TRUE(app.StepUntilReal([&] { return task.IsCompleted(); }, 10.0));
    return task.GetResult();
}

std::string Warnings(TestApp& app) {
    std::string all;
    for (const auto& line : app.log().Lines())
        if (line.type == engine::LogType::Warning) all += line.message + "\n";
    return all;
}

double SecondsBetween(const DateTime& a, const DateTime& b) {
    // Positive when a is the later time. The cast comes before the division so that fractions of a
    // second survive.
    return static_cast<double>(a.ticks - b.ticks) / DateTimeUtils::TicksPerSecond;
}

TEST(SntpPeer, ARealServerGivesTheCurrentTime) {
    ChronyServer chrony;
    ASSERT_EQ(chrony.problem(), "");
    TestApp app;
    const auto time = Ask(app, "127.0.0.1", chrony.port());
    ASSERT_TRUE(time) << Warnings(app);
    EXPECT_EQ(time->kind, game::DateTimeKind::Utc);
    EXPECT_NEAR(SecondsBetween(*time, DateTimeUtils::UtcNow()), 0.0, 2.0);
    EXPECT_EQ(app.log().Count(engine::LogType::Warning), 0u) << Warnings(app);
}

TEST(SntpPeer, RepliesThatCannotBeTrustedAreWarnedAboutAndGiveNoTime) {
    const DateTime now = DateTimeUtils::UtcNow();
    // The first byte packs the leap indicator (top two bits), the version (three bits) and the
    // mode (low three). Version 4, mode 4 is 0x24; clearing 0x38 and adding 2 << 3 gives 0x14,
    // version 2 with the mode untouched. Setting 0xC0 makes the leap indicator 3, which means
    // unsynchronised.
    const struct {
        const char* what;
        std::function<void(Packet&)> spoil;
        const char* warning;
    } cases[] = {
        {"short", [](Packet& p) { p.resize(47); }, "the reply has 47 bytes, fewer than 48"},
        {"client mode", [](Packet& p) { p[0] = (p[0] & ~7) | 3; }, "mode 3 is not a server reply"},
        {"version 2", [](Packet& p) { p[0] = (p[0] & ~0x38) | (2 << 3); },
         "version 2 is not supported"},
        {"unsynchronised", [](Packet& p) { p[0] |= 0xC0; },
         "the server's clock is not synchronised"},
        {"kiss-of-death",
         [](Packet& p) {
             // Stratum 0 marks a kiss-of-death reply, whose bytes 12 to 15 hold the code as four
             // ASCII letters.
             p[1] = 0;
             p[12] = 'R', p[13] = 'A', p[14] = 'T', p[15] = 'E';
         },
         "the server refused to answer (kiss code RATE)"},
        {"stratum 16", [](Packet& p) { p[1] = 16; }, "stratum 16 is out of range"},
        {"zero transmit", [](Packet& p) { std::fill(p.begin() + 40, p.end(), 0); },
         "the transmit timestamp is zero"},
        {"not our request", [](Packet& p) { p[31] ^= 0xFF; },
         "the reply does not answer our request"},
        {"implausible",
         [](Packet& p) {
             // Only the transmit timestamp, bytes 40 to 47, is taken from the old reply, so the
             // rest still answers the request.
             const Packet old = ServerReply(p, *DateTimeUtils::FromCivil(2010, 1, 1));
             std::copy(old.begin() + 40, old.end(), p.begin() + 40);
         },
         "the time 2010-01-01 00:00"},
    };
    TestApp app;
    for (const auto& c : cases) {
        FakeNtpServer server([&](const Packet& request) {
            Packet reply = ServerReply(request, now);
            c.spoil(reply);
            return reply;
        });
        app.log().Clear();
        EXPECT_FALSE(Ask(app, "127.0.0.1", server.port())) << c.what;
        EXPECT_NE(Warnings(app).find(std::string("NTP reply rejected: ") + c.warning),
                  std::string::npos)
            << c.what << ":\n"
            << Warnings(app);
    }
}

TEST(SntpPeer, ATimeAfterTheEraRolloverReadsRight) {
    TestApp app;
    // NTP's 32-bit seconds wrap in February 2036, so this date needs the next era.
    const DateTime later = *DateTimeUtils::FromCivil(2040, 6, 1, 12, 0, 0);
    FakeNtpServer server([&](const Packet& request) { return ServerReply(request, later); });
    const auto time = Ask(app, "127.0.0.1", server.port());
    ASSERT_TRUE(time) << Warnings(app);
    // Only the measured wait (half of it) is added.
    EXPECT_GE(time->ticks, later.ticks);
    EXPECT_LT(SecondsBetween(*time, later), 0.5);
}

TEST(SntpPeer, SilentRefusedAndUnknownServersEachEndWithTheirWarning) {
    TestApp app;
    FakeNtpServer silent([](const Packet&) { return std::nullopt; });
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(Ask(app, "127.0.0.1", silent.port()));
    const double waited =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_TRUE(
        app.log().Contains(engine::LogType::Warning, "TimeoutException: NTP receive timeout"))
        << Warnings(app);
    // Shows that the lookup really waited instead of failing at once.
    EXPECT_GE(waited, 0.5);

    app.log().Clear();
    EXPECT_FALSE(Ask(app, "127.0.0.1", ClosedUdpPort()));
    EXPECT_TRUE(app.log().Contains(
        engine::LogType::Warning,
        "Failed to validate time via NTP: SocketException (Connection refused), looks like "
        "client is offline"))
        << Warnings(app);

    app.log().Clear();
    EXPECT_FALSE(Ask(app, "", 123));
    EXPECT_EQ(
        Warnings(app),
        "Failed to resolve DNS for : Name or service not known\nNo IP addresses found for the NTP server.\n");
}

}  // namespace
