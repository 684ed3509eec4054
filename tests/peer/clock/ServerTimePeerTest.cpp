/*
 * Tests the server time service against a real chronyd and a local HTTPS server that stands in for
 * its three web sources. A test registers its routes, then starts the service with either
 * chronyd's port or a closed UDP port, which leaves only the web sources to answer. It then steps
 * the app until the fetch completes and checks the resulting time and the warnings logged on the
 * way. The three sources share one base URL, so the path alone tells them apart in routes and log
 * lines.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "game/platform/ServerTimeService.h"
#include "tests/game/GameFixture.h"
#include "tests/peer/clock/ClockPeers.h"

namespace {

using namespace hexpulse::test;
using game::DateTime;
using game::DateTimeUtils;
using game::ServerTimeConfig;
using game::ServerTimeService;

const char* kWorldPath = "/api/timezone/Europe/London";
const char* kIoPath = "/api/Time/current/zone";
const char* kHarlunePath = "/v2/server_time";

// One HTTPS server plays the three time sources; each route answers as its test wants.
class ServerTimePeer : public GameFixture {
protected:
    ServerTimePeer() : https(&certificate) {}

    using Answer = std::function<void(httplib::Response&)>;
    // Must be called before Start. The handler runs on a server thread and waits in Pause, so a
    // long delay does not hold up the end of the test.
    void Route(const char* path, int delayMs, Answer answer) {
        https.routes().Get(
            path, [this, delayMs, answer](const httplib::Request&, httplib::Response& res) {
                https.Pause(delayMs);
                answer(res);
            });
    }
    static Answer Json(std::string body) {
        return [body](httplib::Response& res) { res.set_content(body, "application/json"); };
    }
    static Answer Status(int status) {
        return [status](httplib::Response& res) { res.status = status; };
    }

    ServerTimeService& Start(std::uint16_t ntpPort) {
        // The server has to run first, since baseUrl() contains the port chosen at start.
        https.Start();
        auto config = std::make_shared<ServerTimeConfig>();
        config->NtpServer = "127.0.0.1";
        config->NtpPort = ntpPort;
        config->WorldTimeApiUrl = config->TimeApiIoUrl = config->HarluneApiUrl = https.baseUrl();
        config->CaBundle = certificate.cert().string();
        auto service = std::make_shared<ServerTimeService>(config);
        // Taken before the pointer is moved into the registry, which holds the service from then
        // on.
        ServerTimeService& ref = *service;
        game::Service::Register(std::move(service));
        return ref;
    }

    // Runs the start-up fetch; answers the real seconds it took.
    double Fetch(ServerTimeService& clock) {
        const auto started = std::chrono::steady_clock::now();
        auto fetch = clock.FetchTime();
        EXPECT_TRUE(app.StepUntilReal([&] { return fetch.IsCompleted(); }, 10.0));
        fetch.GetResult();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }

    std::string Warnings() {
        std::string all;
        for (const auto& line : app.log().Lines())
            if (line.type == engine::LogType::Warning) all += line.message + "\n";
        return all;
    }

    // Declared before https, whose constructor reads the certificate and key files; members are
    // built in this order and destroyed in reverse.
    TestCertificate certificate;
    LocalHttpServer https;
};

// Positive when a is the later one. The ticks are subtracted as integers because present-day
// counts exceed 2^53, where a double no longer holds each whole number.
double SecondsBetween(const DateTime& a, const DateTime& b) {
    return static_cast<double>(a.ticks - b.ticks) / DateTimeUtils::TicksPerSecond;
}

TEST_F(ServerTimePeer, TheNtpServerIsAskedFirstAndTheHttpSourcesAreLeftAlone) {
    ChronyServer chrony;
    ASSERT_EQ(chrony.problem(), "");
    // A decoy: 1900000000 is in March 2030, so using this source would miss the 2 second tolerance
    // by far.
    Route(kHarlunePath, 0, Json(R"({"epoch_seconds":1900000000})"));
    ServerTimeService& clock = Start(chrony.port());
    Fetch(clock);
    ASSERT_TRUE(clock.HasServerTime());
    EXPECT_NEAR(SecondsBetween(clock.ServerTimeUTC(), DateTimeUtils::UtcNow()), 0.0, 2.0)
        << Warnings();
    EXPECT_EQ(https.requests(), 0);
}

TEST_F(ServerTimePeer, TheFastestValidAnswerWinsAndTheSlowerRequestIsCancelled) {
    // The world-time source answers first but out of the window; the publisher's server answers
    // valid a little later; the time API would answer after the second.
    Route(kWorldPath, 100, Json(R"({"utc_datetime":"2022-06-01T10:00:00+00:00"})"));
    Route(kHarlunePath, 200, Json(R"({"epoch_seconds":1710966320})"));
    Route(kIoPath, 3000, Json(R"({"dateTime":"2024-03-20T20:25:20"})"));
    ServerTimeService& clock = Start(ClosedUdpPort());
    Fetch(clock);

    // 1710966320 seconds after 1970 is 2024-03-20 20:25:20 UTC, the publisher's answer. The
    // world-time answer came earlier but must not win.
    EXPECT_EQ(clock.ServerTimeUTC(), *DateTimeUtils::FromCivil(2024, 3, 20, 20, 25, 20));
    const std::string cancelled = "Exception fetching time from " + https.baseUrl() + kIoPath +
                                  ": The operation was canceled.";
    // The 3000 ms source is still waiting when the race is won, so its request has to end as
    // cancelled.
    EXPECT_TRUE(app.log().Contains(engine::LogType::Warning, cancelled)) << Warnings();
    EXPECT_EQ(Warnings().find("timeZone="), std::string::npos) << "a query string reached the log";
}

TEST_F(ServerTimePeer, WithoutAValidAnswerWithinTheSecondTheDeviceClockIsUsed) {
    // Each source fails in its own way: valid JSON of the wrong kind, an error status, and an
    // answer that comes after the time allowed.
    Route(kWorldPath, 0, Json(R"(["not", "an", "object"])"));
    Route(kIoPath, 0, Status(500));
    Route(kHarlunePath, 3000, Json(R"({"epoch_seconds":1710966320})"));
    ServerTimeService& clock = Start(ClosedUdpPort());
    const double took = Fetch(clock);

    ASSERT_TRUE(clock.HasServerTime());
    EXPECT_NEAR(SecondsBetween(clock.ServerTimeUTC(), DateTimeUtils::UtcNow()), 0.0, 2.0);
    EXPECT_GE(took, 1.0);  // the sources had their whole second
    // The first and third failures must each leave a warning naming the source.
    const std::string w = Warnings();
    EXPECT_NE(w.find("Exception fetching time from " + https.baseUrl() + kWorldPath +
                     ": The JSON answer is not an object."),
              std::string::npos)
        << w;
    EXPECT_NE(w.find("Exception fetching time from " + https.baseUrl() + kHarlunePath +
                     ": The operation was canceled."),
              std::string::npos)
        << w;
    // A failed status is silent.
    EXPECT_EQ(w.find(kIoPath), std::string::npos) << w;
}

struct SourceCase {
    const char* path;
    const char* body;
};

TEST_F(ServerTimePeer, EachSourceAloneIsReadAsUtc) {
    // Only one source answers each time; the others are missing.
    const SourceCase cases[] = {
        {kWorldPath, R"({"utc_datetime":"2024-03-20T21:25:20.52+01:00"})"},
        {kIoPath, R"({"dateTime":"2024-03-20T20:25:20.52"})"},
        {kHarlunePath, R"({"epoch_seconds":"1710966320"})"},
    };
    // With nothing answering on this port, the time has to come from the HTTP source under test.
    const std::uint16_t ntp = ClosedUdpPort();
    // The server answers on its own threads, also to the requests a won race cancelled, which
    // can still be in flight when the next case (or the end of the test) has begun.
    std::atomic<int> current{0};
    for (const char* path : {kWorldPath, kIoPath, kHarlunePath}) {
        https.routes().Get(path, [&, path](const httplib::Request&, httplib::Response& res) {
            // Read once, so that the path check and the body belong to the same case even if the
            // loop moves on meanwhile. The loop ends with the value 3, which lies outside cases,
            // hence the range check.
            const int c = current.load();
            if (c >= 0 && c < 3 && std::string(cases[c].path) == path)
                res.set_content(cases[c].body, "application/json");
            else res.status = 404;
        });
    }
    ServerTimeService& clock = Start(ntp);
    // The handlers read current, so advancing it switches which source answers without restarting
    // the server or the service.
    for (current = 0; current < 3; ++current) {
        auto result = clock.GetFastestTimeAsync();
        ASSERT_TRUE(app.StepUntilReal([&] { return result.IsCompleted(); }, 10.0));
        ASSERT_TRUE(result.GetResult()) << cases[current].path << "\n" << Warnings();
        const DateTime expected = *DateTimeUtils::FromCivil(2024, 3, 20, 20, 25, 20);
        // All three mean the same second: 21:25:20.52+01:00 is 20:25:20.52 UTC, the second text
        // has no offset and must be taken as UTC, and the epoch is a string of whole seconds,
        // hence 0.0 for case 2. The tolerance of 1e-7 s is one tick.
        EXPECT_NEAR(SecondsBetween(result.GetResult()->Time, expected), current == 2 ? 0.0 : 0.52,
                    1e-7)
            << cases[current].path;
    }
}

TEST_F(ServerTimePeer, TheSourceCheckLogsEachAnswerWithItsDuration) {
    Route(kWorldPath, 0, Json(R"({"utc_datetime":"2024-03-20T20:25:20+00:00"})"));
    Route(kIoPath, 0, Status(404));
    ServerTimeService& clock = Start(ClosedUdpPort());
    // Drops the last entry, so two sources remain. It must happen before the check starts.
    clock.freeApis.pop_back();  // the publisher's server is not part of this check
    auto check = clock.TestFetchTimes();
    ASSERT_TRUE(app.StepUntilReal([&] { return check.IsCompleted(); }, 10.0));
    check.GetResult();

    const std::string w = Warnings();
    // The text stops at the colour tag because the measured duration varies. Success and failure
    // carry different colours, and here a 404 does get a line, unlike in the start-up fetch, where
    // a failed status stays silent.
    const std::string answered = "Server: " + https.baseUrl() + kWorldPath +
                                 ", Time: 2024-03-20 20:25:20.0000000, Duration: <color=#00FFFFFF>";
    const std::string failed = "Server: " + https.baseUrl() + kIoPath +
                               ", Failed to fetch time, Duration: <color=#FF0000FF>";
    EXPECT_NE(w.find(answered), std::string::npos) << w;
    EXPECT_NE(w.find(failed), std::string::npos) << w;
    EXPECT_EQ(w.find("timeZone="), std::string::npos) << w;
}

}  // namespace
