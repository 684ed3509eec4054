/*
 * Runs the engine's HTTP client against real local servers and checks how each exchange ends:
 * certificate checks, redirects, size cap, deadline and cancellation. Routes are registered before
 * a server starts, and its base URL is read afterwards, when the port is known. The client's tasks
 * are driven by stepping a TestApp, while the handlers run on the server's own threads.
 */
#include <gtest/gtest.h>

#include "engine/net/HttpClient.h"
#include "tests/peer/clock/ClockPeers.h"

namespace {

using namespace engine::net;
using namespace hexpulse::test;

// Steps the app until the task completes, then hands back its response. The check is EXPECT_TRUE
// because ASSERT_TRUE returns without a value and so cannot be used in a function that returns
// one.
HttpResponse Fetch(TestApp& app, HttpRequest request) {
    auto task = HttpClient::Current().Get(std::move(request));
    EXPECT_TRUE(app.StepUntilReal([&] { return task.IsCompleted(); }, 10.0));
    return task.GetResult();
}

TEST(HttpClientPeer, HttpsIsVerifiedAgainstTheCaBundleAndNeverRedirectedToPlainHttp) {
    TestApp app;
    // The server presents ours. As it is self-signed, the same file serves as the CA bundle that
    // accepts it, while stranger is an equally well-formed bundle that must not.
    TestCertificate ours, stranger;
    LocalHttpServer plain;
    plain.routes().Get("/ok", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("plain", "text/plain");
    });
    // Started before the HTTPS server's routes are made, because the redirect target needs its
    // port.
    plain.Start();
    LocalHttpServer server(&ours);
    server.routes().Get("/ok", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"a":1})", "application/json");
    });
    const std::string downgrade = plain.baseUrl() + "/ok";
    server.routes().Get("/down", [downgrade](const httplib::Request&, httplib::Response& res) {
        res.set_redirect(downgrade);
    });
    server.Start();

    const HttpResponse trusted = Fetch(app, {server.baseUrl() + "/ok", ours.cert()});
    EXPECT_TRUE(trusted.Succeeded()) << trusted.error;
    EXPECT_EQ(trusted.body, R"({"a":1})");

    const HttpResponse untrusted = Fetch(app, {server.baseUrl() + "/ok", stranger.cert()});
    EXPECT_EQ(untrusted.result, HttpResult::TlsError) << untrusted.error;
    EXPECT_FALSE(untrusted.Succeeded());

    const HttpResponse redirected = Fetch(app, {server.baseUrl() + "/down", ours.cert()});
    EXPECT_FALSE(redirected.Succeeded());
    EXPECT_EQ(redirected.result, HttpResult::ProtocolError) << redirected.error;
    // The plain /ok route would have answered, so a count of zero shows that the client refused
    // the redirect before sending anything, not that the fetch failed later.
    EXPECT_EQ(plain.requests(), 0);
}

TEST(HttpClientPeer, AnswersAreBoundedBySizeRedirectsAndDeadline) {
    TestApp app;
    LocalHttpServer server;
    auto& routes = server.routes();
    routes.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("fine", "text/plain");
    });
    routes.Get("/big", [](const httplib::Request&, httplib::Response& res) {
        // 102400 bytes, which the test expects to be above the request's default maxResponseBytes.
        res.set_content(std::string(100 * 1024, 'x'), "text/plain");
    });
    // No length announced: the cap has to hold while the body streams in.
    routes.Get("/stream", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
            // Sends 16 KiB pieces up to 1 MiB, 64 in all, unless the client hangs up first and the
            // write fails.
            if (offset >= 1024 * 1024) {
                sink.done();
                return true;
            }
            const std::string chunk(16 * 1024, 'y');
            return sink.write(chunk.data(), chunk.size());
        });
    });
    routes.Get("/loop",
               [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    routes.Get("/hop1",
               [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hop2"); });
    routes.Get("/hop2",
               [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
    routes.Get("/slow", [&server](const httplib::Request&, httplib::Response& res) {
        server.Pause(3000);
        res.set_content("late", "text/plain");
    });
    server.Start();
    const std::string base = server.baseUrl();

    const struct {
        std::string url;
        int timeout;
        HttpResult result;
        long status;
        bool succeeded;
    } cases[] = {
        {base + "/ok", 2000, HttpResult::Success, 200, true},
        {base + "/hop1", 2000, HttpResult::Success, 200, true},
        {base + "/missing", 2000, HttpResult::Success, 404, false},
        {base + "/big", 2000, HttpResult::TooLarge, 200, false},
        {base + "/stream", 2000, HttpResult::TooLarge, 200, false},
        {base + "/loop", 2000, HttpResult::ProtocolError, 302, false},
        {base + "/slow", 200, HttpResult::Timeout, 0, false},
        {"http://127.0.0.1:" + std::to_string(ClosedUdpPort()) + "/ok", 2000,
         HttpResult::ConnectionError, 0, false},
    };
    // The result tells how the transfer went and the status what the server said: /missing is a
    // Success with 404, yet Succeeded() is false. Oversized bodies keep their 200, as the status
    // comes before the body, and /loop keeps the last 302. With no response at all the status is
    // 0, as for /slow, whose 200 ms limit ends well before the 3000 ms pause.
    for (const auto& c : cases) {
        HttpRequest request{c.url};
        request.timeoutMilliseconds = c.timeout;
        const HttpResponse r = Fetch(app, request);
        EXPECT_EQ(r.result, c.result) << c.url << ": " << r.error;
        EXPECT_EQ(r.statusCode, c.status) << c.url;
        EXPECT_EQ(r.Succeeded(), c.succeeded) << c.url;
        EXPECT_LE(r.body.size(), request.maxResponseBytes) << c.url;
    }
}

TEST(HttpClientPeer, ACancelledRequestEndsAtOnce) {
    TestApp app;
    LocalHttpServer server;
    server.routes().Get("/slow", [&server](const httplib::Request&, httplib::Response& res) {
        server.Pause(3000);
        res.set_content("late", "text/plain");
    });
    server.Start();
    engine::CancellationTokenSource source;
    auto& client = HttpClient::Current();
    auto task = client.Get({server.baseUrl() + "/slow"}, source.Token());
    // The request is counted before its handler pauses, so from here it is known to be in flight
    // on the server.
    app.StepUntilReal([&] { return server.requests() > 0; }, 5.0);
    EXPECT_EQ(client.activeRequests(), 1u);
    source.Cancel();
    // Checked without stepping the app in between: cancelling must complete the task and release
    // its slot within the call.
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(client.activeRequests(), 0u);
    app.Step();
    // A token that is already cancelled must yield a cancelled task straight away.
    EXPECT_TRUE(client.Get({server.baseUrl() + "/slow"}, source.Token()).IsCanceled());
}

}  // namespace
