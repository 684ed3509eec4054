/*
 * These tests check the arithmetic and parsing behind server time first, then the service that
 * uses them. The early groups pass fixed dates, texts and timestamps straight to static helpers or
 * source objects, so no request is made. The later group builds a service on a configuration that
 * cannot reach a server, fetches through it, and follows the clock from the device time through
 * frame updates, saving and loading. Those tests share process-wide state, namely the TZ variable,
 * the PlayerPrefs entry and the time scale, so whatever they change is put back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/net/IpAddress.h"
#include "engine/net/UdpSocket.h"
#include "game/platform/NtpTimeProvider.h"
#include "game/platform/ServerTimeService.h"
#include "tests/game/ForgedRecord.h"
#include "tests/game/GameFixture.h"

using namespace game;
using engine::net::AddressFamily;
using engine::net::IpAddress;

namespace {

// The result of FromCivil is dereferenced unchecked, so the date must exist. One tick is 100 ns:
// an extraTicks of 5200000 adds 0.52 s.
DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, std::int64_t extraTicks = 0) {
    DateTime t = *DateTimeUtils::FromCivil(y, mo, d, h, mi, s, DateTimeKind::Utc);
    t.ticks += extraTicks;
    return t;
}

// Gives the whole seconds since 1900, cut to 32 bits as in an NTP timestamp. A date past the 2036
// wrap keeps just the remainder: 1 January 2040 becomes 123010304.
std::uint32_t NtpSeconds(const DateTime& t) {
    return static_cast<std::uint32_t>((t.ticks - NtpTimeProvider::TicksTo1900) /
                                      NtpTimeProvider::TicksPerSecond);
}

// Runs a TZ setting for the test's length; the process's zone is restored afterwards.
class ZoneScope {
public:
    // The old value is copied into a string before setenv, because the pointer from getenv may not
    // survive the change. The C library picks up the new zone at tzset.
    explicit ZoneScope(const char* zone) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneScope() {
        // A variable that was absent is removed again rather than set to some text, so later tests
        // see the same environment.
        if (old_) setenv("TZ", old_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    // Holds no value when TZ was not set at all.
    std::optional<std::string> old_;
};

// The window runs from the start of 2023 to the start of 2100. A single tick past the upper end is
// already refused.
TEST(ServerTimeReadings, ValidityWindowIncludesBothEnds) {
    const struct {
        DateTime time;
        bool valid;
    } cases[] = {
        {Utc(2022, 12, 31, 23, 59, 59), false}, {Utc(2023, 1, 1), true},
        {Utc(2024, 3, 20, 20, 25, 20), true},   {Utc(2100, 1, 1), true},
        {Utc(2100, 1, 1, 0, 0, 0, 1), false},   {Utc(2101, 6, 1), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ServerTimeService::ValidatedTime(c.time), c.valid)
            << DateTimeUtils::Format(c.time);
}

TEST(ServerTimeReadings, EachSourceReadsItsMember) {
    const WorldTimeApi world("https://w");
    const TimeApiIoApi io("https://t");
    const HarluneApi harlune("https://h:7350");
    const DateTime expected = Utc(2024, 3, 20, 20, 25, 20, 5200000);

    // 21:25:20.52 at an offset of one hour is 20:25:20.52 in UTC, so the reading must be converted
    // before it is compared.
    auto worldTime = world.GetTime(std::string("2024-03-20T21:25:20.520000+01:00"));
    ASSERT_TRUE(worldTime);
    EXPECT_EQ(DateTimeUtils::ToUniversal(*worldTime), expected);
    // This text names no zone, so the ticks are compared and the kind is left out.
    EXPECT_EQ(io.GetTime(std::string("2024-03-20T20:25:20.52")).value().ticks, expected.ticks);
    EXPECT_EQ(harlune.GetTime(std::string("1710966320")), Utc(2024, 3, 20, 20, 25, 20));

    // The whole text must be one integer count of Unix seconds. A fraction, a letter, a leading
    // space, no text at all or a number too large for 64 bits gives no time.
    for (const char* text : {"1710966320.5", "abc", "", " 1710966320", "99999999999999999999"})
        EXPECT_FALSE(harlune.GetTime(std::string(text))) << text;
    EXPECT_FALSE(harlune.GetTime(std::nullopt));
    // Just the last text is accepted: seconds may be left out. The others fail on month 13, 30
    // February, hour 25, a foreign layout and characters after the offset.
    for (const char* text : {"2024-13-01", "2024-02-30T10:00:00", "2024-03-20T25:00:00",
                             "20 March 2024", "2024-03-20T20:25:20+01:00junk", "2024-03-20T20:25"})
        EXPECT_EQ(io.GetTime(std::string(text)).has_value(),
                  std::string(text) == "2024-03-20T20:25")
            << text;
}

TEST(ServerTimeReadings, AddressesJoinTheirHostWithTheFixedPath) {
    // A host with a trailing slash and one without both end up with a single slash before the
    // path.
    EXPECT_EQ(WorldTimeApi("https://w/").Url(), "https://w/api/timezone/Europe/London");
    EXPECT_EQ(TimeApiIoApi("https://t").Url(), "https://t/api/Time/current/zone?timeZone=UTC");
    EXPECT_EQ(HarluneApi("https://h:7350").Url(), "https://h:7350/v2/server_time");
    EXPECT_EQ(HarluneApi("").Url(), "");
    EXPECT_EQ(TimezonedbApi("https://z", "ABCDEF123456").Url(),
              "https://z/v2.1/get-time-zone?key=ABCDEF123456&format=json&by=zone&zone=UTC");
    EXPECT_EQ(IpgeolocationApi("https://g", "0123456789abcdef0123456789abcdef").Url(),
              "https://g/timezone?apiKey=0123456789abcdef0123456789abcdef&tz=UTC");
    // Without a key, or with one that would change the query, the source asks nothing.
    EXPECT_EQ(TimezonedbApi("https://z", "").Url(), "");
    EXPECT_EQ(IpgeolocationApi("https://g", "abc&tz=Mars").Url(), "");
}

TEST(NtpArithmetic, TransmitTimestampPlusHalfTheWait) {
    // This is 3919955120, which has its top bit set and therefore counts from 1900.
    const std::uint32_t at = NtpSeconds(Utc(2024, 3, 20, 20, 25, 20));
    const struct {
        std::uint32_t seconds, fraction;
        std::int64_t ping;
        DateTime expected;
    } cases[] = {
        // Half a second in the fraction and a 40 ms wait (20 ms added).
        {at, 0x80000000u, 400000, Utc(2024, 3, 20, 20, 25, 20, 5200000)},
        {at, 0xFFFFFFFFu, 0, Utc(2024, 3, 20, 20, 25, 20, 9999999)},
        {at, 0, 1, Utc(2024, 3, 20, 20, 25, 20)},
        // The seconds field wraps in 2036; a value with the top bit clear is in the next era.
        {0, 0, 0, Utc(2036, 2, 7, 6, 28, 16)},
        {NtpSeconds(Utc(2040, 1, 1)), 0, 0, Utc(2040, 1, 1)},
        {0xFFFFFFFFu, 0, 0, Utc(2036, 2, 7, 6, 28, 15)},
    };
    // For the first case, the fraction is half of 2^32, or 5000000 ticks, and half of the 400000
    // tick wait adds 200000, which makes 5200000. A fraction of all ones is cut to 9999999 ticks
    // instead of rounding up to the next second, and a wait of 1 tick halves to 0.
    for (const auto& c : cases)
        EXPECT_EQ(NtpTimeProvider::TimestampTicks(c.seconds, c.fraction, c.ping), c.expected.ticks)
            << DateTimeUtils::Format(c.expected);
    // The second argument is the counter's frequency. 40000000 counts at a billion a second are 40
    // ms, or 400000 ticks.
    EXPECT_EQ(NtpTimeProvider::PingTicks(40'000'000, 1'000'000'000), 400000);
    EXPECT_EQ(NtpTimeProvider::PingTicks(199, 1'000'000'000), 1);  // truncated
    // That is 693595 days from the start of year 1, at 10000000 ticks a second.
    EXPECT_EQ(NtpTimeProvider::TicksTo1900, 599266080000000000);
}

TEST(NtpArithmetic, TakesTheFirstAddressOfAKnownFamily) {
    IpAddress other;
    const IpAddress v4 = IpAddress::Loopback();
    const IpAddress v6 = *IpAddress::Parse("::1");
    EXPECT_FALSE(NtpTimeProvider::ChooseAddress({}));
    EXPECT_FALSE(NtpTimeProvider::ChooseAddress({other, other}));
    // List order decides, not the family: IPv6 wins here because it comes first, and IPv4 wins
    // below once the unknown entry is skipped.
    EXPECT_EQ(NtpTimeProvider::ChooseAddress({v6, v4}), v6);
    EXPECT_EQ(NtpTimeProvider::ChooseAddress({other, v4, v6}), v4);
}

// The service with a configuration that reaches nothing: the NTP port refuses and no HTTP
// source has a host, so every fetch falls back to the device clock quickly.
class ServerTimeServiceTest : public hexpulse::test::GameFixture {
protected:
    // The configuration is filled in while still mutable, then kept through a pointer to const
    // that the services under test share.
    ServerTimeServiceTest() {
        auto config = std::make_shared<ServerTimeConfig>();
        config->NtpServer = "127.0.0.1";
        config->NtpPort = ClosedPort();
        offline = config;
    }
    // The debug seconds live in PlayerPrefs, outside the fixture, and would otherwise shift the
    // clock of the next test.
    ~ServerTimeServiceTest() override { engine::PlayerPrefs::DeleteKey(ServerTimeService::Key); }

    // Binding to port 0 makes the system pick a free port. The probe socket goes away on return,
    // so a packet sent there is refused at once instead of waiting for a timeout.
    static int ClosedPort() {
        engine::net::UdpSocket probe(AddressFamily::InterNetwork);
        probe.Bind(IpAddress::Loopback(), 0);
        return probe.LocalPort();
    }
    // The reference is taken before the move, which leaves the local pointer null. The registry
    // then keeps the service alive.
    ServerTimeService& AddService() {
        auto service = std::make_shared<ServerTimeService>(offline);
        ServerTimeService& ref = *service;
        Service::Register(std::move(service));
        return ref;
    }
    std::shared_ptr<const ServerTimeConfig> offline;
};

TEST_F(ServerTimeServiceTest, BeforeTheFetchTheDeviceClockPlusTheDebugSecondsIsUsed) {
    ServerTimeService& clock = AddService();
    clock.SetTimeZoneOffset(2);
    const DateTime before = DateTimeUtils::UtcNow();
    DateTime utc = clock.ServerTimeUTC();
    EXPECT_FALSE(clock.HasServerTime());
    EXPECT_EQ(utc.kind, DateTimeKind::Utc);
    EXPECT_GE(utc.ticks, before.ticks);
    EXPECT_LT(utc.ticks - before.ticks, 5 * DateTimeUtils::TicksPerSecond);

    // The entry is written after the service was created and already read once, so the seconds
    // must be looked up again on later calls.
    engine::PlayerPrefs::SetInt(ServerTimeService::Key, 3600);
    utc = clock.ServerTimeUTC();
    const DateTime local = clock.ServerTimeLocal();
    EXPECT_EQ(clock.AdditionalSeconds(), 3600);
    EXPECT_NEAR(static_cast<double>(utc.ticks - before.ticks) / DateTimeUtils::TicksPerSecond,
                3600.0, 5.0);
    // The local time carries the zone's hours and no debug seconds.
    EXPECT_NEAR(static_cast<double>(local.ticks - before.ticks) / DateTimeUtils::TicksPerSecond,
                7200.0, 5.0);
}

TEST_F(ServerTimeServiceTest,
       AFailedFetchFallsBackToTheDeviceClockWhichThenRunsOnUnscaledFrameTime) {
    ServerTimeService& clock = AddService();
    const DateTime before = DateTimeUtils::UtcNow();
    auto fetch = clock.FetchTime();
    ASSERT_TRUE(app.StepUntilReal([&] { return fetch.IsCompleted(); }, 5.0));
    fetch.GetResult();
    ASSERT_TRUE(clock.HasServerTime());
    // The refusal is logged as a warning, yet the service still reports that it has a time: the
    // fallback counts as a finished fetch.
    EXPECT_TRUE(app.log().Contains(engine::LogType::Warning,
                                   "Failed to validate time via NTP: SocketException ("
                                   "Connection refused), looks like client is offline"));
    const DateTime fetched = clock.ServerTimeUTC();
    EXPECT_GE(fetched.ticks, before.ticks);
    EXPECT_LT(fetched.ticks - before.ticks, 5 * DateTimeUtils::TicksPerSecond);

    // A paused game still moves the clock: 64 frames of 1/64 s are one second exactly.
    engine::Time::SetTimeScale(0.0f);
    // The test calls OnUpdate itself, once per frame. A frame is 156250 ticks, a whole number, so
    // 64 of them add up to 10000000 with no rounding and equality can be exact.
    for (int i = 0; i < 64; ++i) {
        app.Step();
        clock.OnUpdate();
    }
    // The time scale is global, so it goes back to normal before other tests run.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(clock.ServerTimeUTC().ticks - fetched.ticks, DateTimeUtils::TicksPerSecond);
}

// A POSIX zone string has its sign reversed: 9:30 there means nine and a half hours behind UTC.
// Half hours are cut toward zero, giving -9, 5 and -3, and EST5EDT gives -5 even while daylight
// time applies.
TEST_F(ServerTimeServiceTest, TimeZoneOffsetStartsAtTheZonesStandardHoursAndIsSaved) {
    const struct {
        const char* zone;
        int hours;
    } cases[] = {{"<-0930>9:30", -9},
                 {"<+0530>-5:30", 5},
                 {"<-0330>3:30", -3},
                 {"EST5EDT", -5},
                 {"UTC0", 0}};
    for (const auto& c : cases) {
        ZoneScope zone(c.zone);
        ServerTimeService clock(offline);
        clock.Load();  // nothing saved yet
        EXPECT_EQ(clock.TimeZoneOffset(), c.hours) << c.zone;
    }

    ServerTimeService& clock = AddService();
    clock.SetTimeZoneOffset(7);
    clock.Save();
    WriteSave();
    LoadSave();
    // With this zone the default would be 0, so reading 7 proves that the saved value wins.
    ZoneScope zone("UTC0");
    ServerTimeService reloaded(offline);
    reloaded.Load();
    EXPECT_EQ(reloaded.TimeZoneOffset(), 7);
}

}  // namespace

TEST_F(ServerTimeServiceTest, AServiceDestroyedWhileItsFetchWaitsIsNeverTouchedAgain) {
    // A service outside the registry, so the test decides when it goes: the host can be destroyed
    // (the game quits) while the clock's fetch still waits on the network.
    auto clock = std::make_shared<ServerTimeService>(offline);
    auto fetch = clock->FetchTime();
    // The fetch must still be waiting here, or destroying the service below would prove nothing.
    ASSERT_FALSE(fetch.IsCompleted());
    clock.reset();
    // The fetch has to finish by itself after its service is gone, and without an error.
    ASSERT_TRUE(app.StepUntilReal([&] { return fetch.IsCompleted(); }, 5.0));
    EXPECT_NO_THROW(fetch.GetResult());
}

namespace {

// Offsets from -12 to 14 are kept, and anything beyond gives way to the device's 5. The two
// extreme values matter because that many hours, at 36000000000 ticks each, would overflow 64
// bits.
TEST_F(ServerTimeServiceTest, ASavedOffsetOutsideTheWorldsZonesIsTheDevicesAgain) {
    ZoneScope zone("<+0530>-5:30");
    const struct {
        int32_t saved;
        int loaded;
    } cases[] = {{14, 14},
                 {-12, -12},
                 {15, 5},
                 {-13, 5},
                 {std::numeric_limits<int32_t>::max(), 5},
                 {std::numeric_limits<int32_t>::min(), 5}};
    ServerTimeService& clock = AddService();
    for (const auto& c : cases) {
        // The forged record puts the raw number into the save under the service's name, and
        // LoadSave then makes the registered clock read it.
        hexpulse::test::ForgedRecord forged("ServerTimeService");
        forged.Set<int32_t>("TimeZoneOffset", c.saved).RegisterSaveable();
        WriteSave();
        LoadSave();
        EXPECT_EQ(clock.TimeZoneOffset(), c.loaded) << c.saved;
        // The local time is then never further than a day from the UTC one.
        const int64_t apart = clock.ServerTimeLocal().ticks - clock.ServerTimeUTC().ticks;
        EXPECT_LE(std::abs(apart), int64_t{24} * 3600 * DateTimeUtils::TicksPerSecond) << c.saved;
    }
}

}  // namespace
