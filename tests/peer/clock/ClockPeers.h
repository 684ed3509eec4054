#pragma once
// The real programs the clock meets in its tests, all on 127.0.0.1.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "game/platform/DateTimeUtils.h"
#include "tests/support/TestApp.h"

namespace hexpulse::test {

// A UDP port on loopback that nothing listens on.
std::uint16_t ClosedUdpPort();

// chronyd serving the machine's clock on a free loopback port, with its own configuration in a
// temporary folder. It runs with -x: it never touches the system clock.
class ChronyServer {
public:
    ChronyServer();
    ~ChronyServer();
    // Empty when the server answers; else why not (with its log).
    const std::string& problem() const { return problem_; }
    std::uint16_t port() const { return port_; }

private:
    TempDir dir_;
    std::uint16_t port_ = 0;
    pid_t pid_ = -1;
    std::string problem_;
};

// Our own SNTP responder: each request gets what `forge` makes of it; none is silence.
class FakeNtpServer {
public:
    using Forge = std::function<std::optional<std::vector<std::uint8_t>>(
        const std::vector<std::uint8_t>& request)>;
    explicit FakeNtpServer(Forge forge);
    ~FakeNtpServer();
    std::uint16_t port() const { return port_; }

private:
    int fd_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// A well-formed server reply to `request` carrying `time` as its transmit timestamp.
std::vector<std::uint8_t> ServerReply(const std::vector<std::uint8_t>& request,
                                      game::DateTime time);

// A self-signed certificate for 127.0.0.1 made with openssl, in a temporary folder.
class TestCertificate {
public:
    TestCertificate();
    std::filesystem::path cert() const { return dir_.path() / "cert.pem"; }
    std::filesystem::path key() const { return dir_.path() / "key.pem"; }

private:
    TempDir dir_;
};

// An HTTP or HTTPS server on a free loopback port, running while it lives. Routes are added
// before Start(). Slow handlers wait with Pause so that stopping the server does not wait for them.
class LocalHttpServer {
public:
    explicit LocalHttpServer(const TestCertificate* tls = nullptr);
    ~LocalHttpServer();
    httplib::Server& routes() { return *server_; }
    void Start();
    std::string baseUrl() const;
    std::uint16_t port() const { return port_; }
    // Sleeps up to `milliseconds`, ending early once the server stops.
    void Pause(int milliseconds) const;
    int requests() const { return requests_.load(); }

private:
    std::unique_ptr<httplib::Server> server_;
    bool tls_ = false;
    std::uint16_t port_ = 0;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> requests_{0};
};

}  // namespace hexpulse::test
