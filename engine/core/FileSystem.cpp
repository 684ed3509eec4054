/*
 * Replaces files atomically, reads them whole under a size limit, and clears temporaries left by
 * ended processes. Writing and cleanup share one naming scheme, so a change to the name built in
 * WriteFileAtomically must be matched in TemporaryWriter. Failed writes throw, failed reads give
 * an error code, and cleanup ignores errors.
 */
#include "engine/core/FileSystem.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {
// Gives each write in this process its own temporary name, even when several threads write at
// once.
std::atomic<unsigned> g_tmpCounter{0};
// A temporary file is the target's name, this mark, the writer's process id, "-" and a counter.
constexpr const char* kTemporaryMark = ".tmp";

// The writer's process id of a temporary file of `target` named `name`, or none for other names.
std::optional<pid_t> TemporaryWriter(const std::string& target, const std::string& name) {
    const std::string prefix = target + kTemporaryMark;
    if (name.rfind(prefix, 0) != 0) return std::nullopt;
    // For target save.dat, the name save.dat.tmp412-7 leaves 412-7 here, which gives writer 412.
    const std::string_view rest = std::string_view(name).substr(prefix.size());
    const size_t dash = rest.find('-');
    // Only plain digits pass, at most 9 for the process id, so std::stol cannot throw and the
    // result fits pid_t. Ten digits cover the largest 32-bit counter value, 4294967295.
    const auto number = [](std::string_view s, size_t maxDigits) {
        return !s.empty() && s.size() <= maxDigits &&
               s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (dash == std::string_view::npos || !number(rest.substr(0, dash), 9) ||
        !number(rest.substr(dash + 1), 10))
        return std::nullopt;
    return static_cast<pid_t>(std::stol(std::string(rest.substr(0, dash))));
}

bool ProcessRunning(pid_t pid) {
    // Signal 0 delivers nothing and only checks existence; EPERM means the process exists but may
    // not be signalled by us.
    return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM;
}

// Builds its message from errno, so callers restore the saved value after close and unlink, which
// may overwrite it.
[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& p) {
    throw std::runtime_error(what + " '" + p.string() + "': " + std::strerror(errno));
}
}  // namespace

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    // An error here is not reported by itself; if the folder is missing, the open below fails and
    // throws.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path tmp = path;
    // Stays in the target's folder because rename cannot move a file across file systems.
    tmp += kTemporaryMark + std::to_string(::getpid()) + "-" + std::to_string(g_tmpCounter++);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) Fail("cannot create", tmp);
    const char* p = bytes.data();
    size_t left = bytes.size();
    // One write may accept only part of the bytes, so the loop advances by the accepted count; an
    // interrupted call is simply repeated.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            int saved = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            errno = saved;
            Fail("cannot write", tmp);
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // The data must be on disk before the rename, or a crash could leave the target's name on
    // incomplete contents.
    if (::fsync(fd) != 0) {
        int saved = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        errno = saved;
        Fail("cannot sync", tmp);
    }
    ::close(fd);
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int saved = errno;
        ::unlink(tmp.c_str());
        errno = saved;
        Fail("cannot replace", path);
    }
    // The rename itself is only durable once the folder is synced.
    const std::filesystem::path dir =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    // Best effort: the target is already replaced, so a failure here does not throw.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, size_t maxBytes) {
    std::error_code ignored;
    return ReadWholeFile(path, maxBytes, ignored);
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, size_t maxBytes,
                                         std::error_code& error) {
    error.clear();
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    if (size > maxBytes) {
        error = std::make_error_code(std::errc::file_too_large);
        return std::nullopt;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = std::error_code(errno, std::generic_category());
        return std::nullopt;
    }
    // The size measured above fixes how much is read: bytes appended later are left out, and an
    // empty file gives an empty string, not none.
    std::string data(static_cast<size_t>(size), '\0');
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::read(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = std::error_code(errno, std::generic_category());
        else if (n == 0) error = std::make_error_code(std::errc::io_error);  // shrank while read
        if (n <= 0) {
            ::close(fd);
            return std::nullopt;
        }
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    return data;
}

int RemoveStaleTemporaryFiles(const std::filesystem::path& path) {
    const std::filesystem::path dir =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const std::string target = path.filename().string();
    std::error_code ec;
    // Collected first, so that nothing is removed while the folder is still being iterated.
    std::vector<std::filesystem::path> stale;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::optional<pid_t> writer = TemporaryWriter(target, it->path().filename().string());
        if (writer && !ProcessRunning(*writer)) stale.push_back(it->path());
    }
    int removed = 0;
    for (const auto& file : stale)
        if (std::filesystem::remove(file, ec)) ++removed;
    return removed;
}

}  // namespace engine
