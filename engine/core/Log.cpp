/*
 * Sends each message first to the live captures and then, if the switches allow it, to a stderr
 * logger. The Log methods funnel into Write, which hands the line to the registered captures under
 * the state mutex before it asks WritesToConsole. A LogCapture adds itself to the list on
 * construction and removes itself on destruction. The filter and console switches are atomics, so
 * reading them needs no lock.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<LogCapture*> captures;
    std::atomic<LogType> filter{LogType::Log};
    std::atomic<bool> console{true};
    std::atomic<bool> verbose{false};
    std::shared_ptr<spdlog::logger> logger;

    LogState() {
        logger = spdlog::stderr_color_mt("engine");  // an internal key; lines do not show it
        logger->set_pattern("[%H:%M:%S.%e] %^%l%$ %v");
        // The logger itself passes every level, which leaves the decision to WritesToConsole
        // alone.
        logger->set_level(spdlog::level::trace);
    }
};

// Built on first use, so a message logged while other statics are still being set up finds a ready
// state.
LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum Level(LogType type) {
    switch (type) {
        case LogType::Error:
            return spdlog::level::err;
        case LogType::Assert:
            return spdlog::level::err;
        case LogType::Warning:
            return spdlog::level::warn;
        case LogType::Log:
            return spdlog::level::info;
        case LogType::Exception:
            return spdlog::level::critical;
    }
    return spdlog::level::info;
}

}  // namespace

const char* ToString(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    return "?";
}

void Debug::Write(LogType type, std::string_view message) {
    auto& s = State();
    {
        // Held while the captures are called, so a capture's destructor on another thread waits
        // until Write is done with its pointer. The order is this mutex first, then the capture's
        // own.
        std::lock_guard lock(s.mutex);
        for (auto* c : s.captures) c->Add(type, message);
    }
    // The text goes in as an argument, not as the format, so braces in a message are printed as
    // they are.
    if (WritesToConsole(type)) s.logger->log(Level(type), "{}", message);
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }
void Debug::LogException(const std::exception& e) { Write(LogType::Exception, e.what()); }

void Debug::LogException(std::exception_ptr e) {
    if (!e) return;
    try {
        // Rethrowing is how the pointer's exception becomes catchable by type; one not derived
        // from std::exception gets a fixed text.
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        LogException(ex);
    } catch (...) {
        Write(LogType::Exception, "unknown exception");
    }
}

void Debug::SetFilterLogType(LogType type) { State().filter = type; }
LogType Debug::FilterLogType() { return State().filter; }

bool Debug::IsLogTypeAllowed(LogType type) {
    if (type == LogType::Exception) return true;
    // With the filter at Warning (2), Error (0), Assert (1) and Warning pass and Log (3) does not.
    // Exception (4) would fail against any lower filter, hence the early return above.
    return static_cast<int>(type) <= static_cast<int>(State().filter.load());
}

void Debug::SetConsoleEnabled(bool enabled) { State().console = enabled; }
void Debug::SetVerboseConsole(bool verbose) { State().verbose = verbose; }

bool Debug::WritesToConsole(LogType type) {
    const auto& s = State();
    return s.console.load() && (s.verbose.load() || IsLogTypeAllowed(type));
}

LogCapture::LogCapture() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.captures.push_back(this);
}

LogCapture::~LogCapture() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase(s.captures, this);
}

void LogCapture::Add(LogType type, std::string_view message) {
    std::lock_guard lock(mutex_);
    // The view may point into a temporary string, so the line keeps its own copy.
    lines_.push_back({type, std::string(message)});
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

// Matches a substring, case-sensitively; an empty text matches any line of the type.
bool LogCapture::Contains(LogType type, std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.type == type && l.message.find(text) != std::string::npos;
    });
}

size_t LogCapture::Count(LogType type) const {
    std::lock_guard lock(mutex_);
    return std::count_if(lines_.begin(), lines_.end(),
                         [&](const LogLine& l) { return l.type == type; });
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine
