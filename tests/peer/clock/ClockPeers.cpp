/*
 * Stands up throwaway peers for clock and HTTP tests on loopback: a spawned chronyd, an in-process
 * UDP responder driven by a callback, an HTTP or HTTPS server, and an openssl certificate for the
 * latter. The servers run in their own process or thread, and their destructors stop them and wait
 * for the end. The HTTP server has a separate start step so that routes can be added first, while
 * the other two start in their constructors. Stop flags shared with the threads are atomic, and a
 * destructor sets its flag before it joins.
 */
#include "tests/peer/clock/ClockPeers.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "game/platform/NtpTimeProvider.h"

extern char** environ;

namespace hexpulse::test {
namespace {

sockaddr_in Loopback(std::uint16_t port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// Binds to port 0, so the kernel picks a free port, and getsockname reads back which one. The
// caller owns the returned descriptor and must close it.
int BoundUdpSocket(std::uint16_t& port) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in a = Loopback(0);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
        throw std::runtime_error("cannot bind a loopback UDP socket");
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    port = ntohs(a.sin_port);
    return fd;
}

// Writes big-endian, as NTP fields travel: the shifts are 24, 16, 8, 0, so 0x01020304 at 40 puts
// 01 in p[40] and 04 in p[43]. The vector must already hold at + 4 bytes.
void Put32(std::vector<std::uint8_t>& p, size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

// One plain SNTP exchange, to learn when the server has come up.
bool Answers(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    // The 100 ms limit turns silence into "no answer". It also paces the retry loop in the
    // ChronyServer constructor, which has no sleep of its own.
    timeval tv{0, 100000};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    sockaddr_in a = Loopback(port);
    // 0x23 is (4 << 3) | 3: version 4, client mode, where ServerReply sends mode 4.
    std::uint8_t packet[48] = {0x23};
    packet[47] = 1;
    ::sendto(fd, packet, sizeof packet, 0, reinterpret_cast<sockaddr*>(&a), sizeof a);
    std::uint8_t reply[128];
    const ssize_t n = ::recv(fd, reply, sizeof reply, 0);
    ::close(fd);
    return n >= 48;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

std::uint16_t ClosedUdpPort() {
    std::uint16_t port = 0;
    ::close(BoundUdpSocket(port));
    return port;
}

ChronyServer::ChronyServer() {
    const std::string chronyd = HEXPULSE_CHRONYD;
    if (chronyd.empty()) {
        problem_ = "chronyd is not installed (scripts/setup installs chrony)";
        return;
    }
    // chronyd binds this port itself, so the socket that found the number has to be closed by
    // then.
    port_ = ClosedUdpPort();
    const auto conf = dir_.path() / "chrony.conf";
    {
        // The enclosing block closes the stream, and so flushes the file, before chronyd is
        // spawned to read it.
        std::ofstream out(conf);
        out << "port " << port_ << "\n"
            << "bindaddress 127.0.0.1\n"
            << "allow 127.0.0.1\n"
            << "local stratum 8\n"   // serves its own clock without any upstream source
            << "cmdport 0\n"         // no control port
            << "bindcmdaddress /\n"  // no control socket either
            << "pidfile " << (dir_.path() / "chronyd.pid").string() << "\n";
    }
    const std::string logPath = (dir_.path() / "chronyd.log").string();
    std::vector<std::string> args{chronyd, "-x", "-d", "-f", conf.string()};
    if (::geteuid() == 0) {
        // As root it would switch to its own user, which cannot read our temporary folder.
        args.push_back("-u");
        args.push_back("root");
    }
    // Filled only once args is complete: a later push_back could move the strings and leave these
    // pointers dangling. The null entry ends the list for posix_spawn.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child runs these actions in order: stdout is opened on the log first, then stderr is
    // made a copy of it, so both end up in the text that problem_ quotes.
    posix_spawn_file_actions_addopen(&actions, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const int rc = posix_spawn(&pid_, chronyd.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        // Keeps the destructor from signalling a process that was never started.
        pid_ = -1;
        problem_ = "cannot start chronyd";
        return;
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
        if (Answers(port_)) return;
        int status = 0;
        // An early exit, for example over a rejected configuration, ends the wait at once. The
        // child is reaped here, so pid_ is cleared to keep the destructor off a number the system
        // may reuse. After a plain timeout pid_ stays set and the destructor ends the process.
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            break;
        }
    }
    problem_ =
        "chronyd did not answer on port " + std::to_string(port_) + ":\n" + ReadFile(logPath);
}

ChronyServer::~ChronyServer() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    // Allows about 2 seconds (200 times 10 ms) for a clean exit before SIGKILL. The process is
    // gone before dir_, which holds its files, is destroyed.
    for (int i = 0; i < 200; ++i) {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
}

FakeNtpServer::FakeNtpServer(Forge forge) {
    fd_ = BoundUdpSocket(port_);
    // The thread starts last, once fd_ is bound. It runs forge itself, so whatever forge shares
    // with the test needs synchronisation.
    thread_ = std::thread([this, forge = std::move(forge)] {
        while (!stop_.load()) {
            pollfd p{fd_, POLLIN, 0};
            // Waking every 20 ms lets the loop notice stop_ even when no request comes.
            if (::poll(&p, 1, 20) <= 0) continue;
            std::vector<std::uint8_t> request(512);
            sockaddr_storage from{};
            socklen_t len = sizeof from;
            const ssize_t n = ::recvfrom(fd_, request.data(), request.size(), 0,
                                         reinterpret_cast<sockaddr*>(&from), &len);
            if (n < 0) continue;
            request.resize(static_cast<size_t>(n));
            if (auto reply = forge(request))
                ::sendto(fd_, reply->data(), reply->size(), 0, reinterpret_cast<sockaddr*>(&from),
                         len);
        }
    });
}

FakeNtpServer::~FakeNtpServer() {
    // The thread must be joined before the socket is closed, since it polls and sends on fd_ until
    // it sees the flag.
    stop_.store(true);
    thread_.join();
    ::close(fd_);
}

std::vector<std::uint8_t> ServerReply(const std::vector<std::uint8_t>& request,
                                      game::DateTime time) {
    std::vector<std::uint8_t> reply(48, 0);
    reply[0] = (0 << 6) | (4 << 3) | 4;  // no leap warning, version 4, server
    reply[1] = 2;                        // stratum
    reply[12] = 'T';
    // The originate timestamp echoes the request's transmit timestamp.
    for (size_t i = 0; i < 8 && 40 + i < request.size(); ++i) reply[24 + i] = request[40 + i];
    const std::int64_t since1900 = time.ticks - game::NtpTimeProvider::TicksTo1900;
    const std::int64_t seconds = since1900 / game::NtpTimeProvider::TicksPerSecond;
    const std::int64_t sub = since1900 % game::NtpTimeProvider::TicksPerSecond;
    Put32(reply, 40, static_cast<std::uint32_t>(seconds));  // wraps in 2036 as the field does
    // Turns leftover ticks into 1/2^32 second units: 0.52 s is 5200000 ticks, which gives
    // 2233382993. The remainder is below 10000000, so the shift by 32 fits in 64 bits.
    Put32(reply, 44,
          static_cast<std::uint32_t>((static_cast<std::uint64_t>(sub) << 32) / 10000000));
    return reply;
}

// Each instance makes a fresh key, so two certificates with the same subject do not verify each
// other. The address is also listed as a subject alternative name, which clients match against the
// host, and -nodes leaves the key without a passphrase so the server can load it.
TestCertificate::TestCertificate() {
    const std::string command =
        std::string(HEXPULSE_OPENSSL) +
        " req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2"
        " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1,DNS:localhost"
        " -keyout '" +
        key().string() + "' -out '" + cert().string() + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("openssl could not make the test certificate");
}

LocalHttpServer::LocalHttpServer(const TestCertificate* tls) : tls_(tls != nullptr) {
    if (tls)
        server_ = std::make_unique<httplib::SSLServer>(tls->cert().c_str(), tls->key().c_str());
    else server_ = std::make_unique<httplib::Server>();
    // One request per connection: a kept-alive connection would hold the server's stop for seconds.
    server_->set_keep_alive_max_count(1);
    // Counts each request before routing, so unknown paths count too and a slow handler is counted
    // before it finishes. Unhandled passes the request on to its route.
    server_->set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
        ++requests_;
        return httplib::Server::HandlerResponse::Unhandled;
    });
}

// Binding comes first so that port_ is known before the thread starts. Returning only once the
// server runs means that callers can connect and that the destructor stops a server already
// listening.
void LocalHttpServer::Start() {
    const int port = server_->bind_to_any_port("127.0.0.1");
    if (port <= 0) throw std::runtime_error("cannot bind the local HTTP server");
    port_ = static_cast<std::uint16_t>(port);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LocalHttpServer::~LocalHttpServer() {
    // Set before stop so that handlers waiting in Pause return early; the join would otherwise
    // last as long as they do. A server that was never started has no thread to join.
    stopping_.store(true);
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string LocalHttpServer::baseUrl() const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}

void LocalHttpServer::Pause(int milliseconds) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!stopping_.load() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

}  // namespace hexpulse::test
