/*
 * Checks reading a JSON member, trimming a URL, parsing addresses, looking up hosts and exchanging
 * UDP datagrams. The first three are plain calls with fixed inputs. Lookups and receives finish
 * later, so those tests keep a TestApp stepping until the operation completes, and only then does
 * GetResult hand over the value or throw the stored failure. Sockets bind to port 0, which lets
 * the system pick a free port, and LocalPort passes that number to the peer.
 */
#include <gtest/gtest.h>

#include "engine/net/Dns.h"
#include "engine/net/Json.h"
#include "engine/net/NetExceptions.h"
#include "engine/net/UdpSocket.h"
#include "tests/support/TestApp.h"

namespace {

using namespace engine::net;
using hexpulse::test::TestApp;

TEST(Json, MemberTextReadsScalarsAndRefusesBodiesOfTheWrongShape) {
    struct Case {
        const char* body;
        const char* member;
        std::optional<std::string> text;
    };
    // A number comes back as text, with its fraction kept. A missing member, null, an object or an
    // array gives nullopt, not an exception.
    const Case cases[] = {
        {R"({"dateTime":"2024-03-20T20:25:20.52"})", "dateTime", "2024-03-20T20:25:20.52"},
        {R"({"epoch_seconds":1710966320})", "epoch_seconds", "1710966320"},
        {R"({"epoch_seconds":1710966320.5})", "epoch_seconds", "1710966320.5"},
        {R"({"other":"x"})", "dateTime", std::nullopt},
        {R"({"dateTime":null})", "dateTime", std::nullopt},
        {R"({"dateTime":{"nested":"2024-03-20"}})", "dateTime", std::nullopt},
        {R"({"dateTime":["2024-03-20"]})", "dateTime", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Json::MemberText(c.body, c.member), c.text) << c.body;

    // Brackets nested 100000 deep must end in the same exception as a cut-off body; a reader that
    // recursed once per level could run out of stack here.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& bad :
         {std::string("[1,2]"), std::string("\"text\""), std::string("{\"a\":"),
          std::string("<html>"), std::string(), deep})
        EXPECT_THROW(Json::MemberText(bad, "a"), JsonFormatException) << bad.substr(0, 20);
}

TEST(Json, WithoutQueryDropsQueryAndFragment) {
    EXPECT_EQ(WithoutQuery("https://h:1/v2.1/get-time-zone?key=SECRET&zone=UTC"),
              "https://h:1/v2.1/get-time-zone");
    EXPECT_EQ(WithoutQuery("https://h/a#frag?x"), "https://h/a");
    EXPECT_EQ(WithoutQuery("https://h/plain"), "https://h/plain");
}

TEST(IpAddress, ParsesBothFamiliesAndNothingElse) {
    EXPECT_EQ(IpAddress::Parse("127.0.0.1")->family, AddressFamily::InterNetwork);
    EXPECT_EQ(IpAddress::Parse("::1")->family, AddressFamily::InterNetworkV6);
    EXPECT_EQ(IpAddress::Parse("::1")->ToString(), "::1");
    // Only numeric text parses. A host name or a fifth part gives an empty result instead of
    // throwing.
    EXPECT_FALSE(IpAddress::Parse("localhost"));
    EXPECT_FALSE(IpAddress::Parse("127.0.0.1.5"));
}

TEST(Dns, ResolvesOnLoopbackAndReportsAFailure) {
    // Numeric and empty hosts are answered without asking any name server.
    TestApp app;
    auto found = Dns::GetHostAddressesAsync("127.0.0.1");
    ASSERT_TRUE(app.StepUntilReal([&] { return found.IsCompleted(); }, 5.0));
    const auto addresses = found.GetResult();
    EXPECT_EQ(addresses, std::vector<IpAddress>{IpAddress::Loopback()});

    // The call itself returns normally; the failure is kept in the operation and thrown by
    // GetResult.
    auto failed = Dns::GetHostAddressesAsync("");
    ASSERT_TRUE(app.StepUntilReal([&] { return failed.IsCompleted(); }, 5.0));
    EXPECT_THROW(failed.GetResult(), SocketException);
}

TEST(UdpSocket, ExchangesDatagramsOnLoopback) {
    TestApp app;
    UdpSocket server(AddressFamily::InterNetwork);
    server.Bind(IpAddress::Loopback(), 0);
    UdpSocket client(AddressFamily::InterNetwork);
    client.SetTimeouts(100, 100);
    ASSERT_TRUE(
        client.ConnectAsync(IpAddress::Loopback(), server.LocalPort()).IsCompletedSuccessfully());
    // The client was never bound, so it has a local port to connect back to only after its own
    // connect.
    server.ConnectAsync(IpAddress::Loopback(), client.LocalPort()).GetResult();

    const std::vector<std::uint8_t> hello{1, 2, 3, 4, 5};
    EXPECT_EQ(client.SendAsync(hello).GetResult(), 5u);
    auto got = server.ReceiveAsync(3);  // a datagram longer than asked is cut
    ASSERT_TRUE(app.StepUntilReal([&] { return got.IsCompleted(); }, 5.0));
    EXPECT_EQ(got.GetResult(), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(UdpSocket, ARefusedPeerFailsTheReceiveAndClosingEndsAWait) {
    TestApp app;
    std::uint16_t closedPort = 0;
    {
        // The probe's scope ends before the port is used, which leaves a number that no socket
        // here listens on.
        UdpSocket probe(AddressFamily::InterNetwork);
        probe.Bind(IpAddress::Loopback(), 0);
        closedPort = probe.LocalPort();
    }
    UdpSocket client(AddressFamily::InterNetwork);
    client.ConnectAsync(IpAddress::Loopback(), closedPort).GetResult();
    // UDP reports no missing listener at the time of sending; on a connected socket the refusal
    // shows up in a later call, here the receive.
    client.SendAsync(std::vector<std::uint8_t>{0x23}).GetResult();
    auto refused = client.ReceiveAsync(48);
    ASSERT_TRUE(app.StepUntilReal([&] { return refused.IsCompleted(); }, 5.0));
    try {
        refused.GetResult();
        ADD_FAILURE() << "the receive should fail";
    } catch (const SocketException& e) {
        EXPECT_STREQ(e.what(), "Connection refused");
    }

    UdpSocket quiet(AddressFamily::InterNetwork);
    quiet.Bind(IpAddress::Loopback(), 0);
    auto waiting = quiet.ReceiveAsync(48);
    app.Step(3);
    EXPECT_FALSE(waiting.IsCompleted());
    // Nothing was sent, so the receive is still pending. Closing has to fault it within one step,
    // or whoever awaits it would wait forever.
    quiet.Close();
    app.Step(1);
    EXPECT_TRUE(waiting.IsFaulted());
}

}  // namespace
