#pragma once
// The engine's log: one place every message goes through, with a filter and a capture for tests.
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

// Ordered as the game's log filter expects: a filter lets through every type at or below it,
// and exceptions always.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* ToString(LogType type);

struct LogLine {
    LogType type;
    std::string message;
};

class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& e);
    static void LogException(std::exception_ptr e);
    static void Write(LogType type, std::string_view message);

    template <typename... Args>
    static void LogFormat(fmt::format_string<Args...> f, Args&&... args) {
        Log(fmt::format(f, std::forward<Args>(args)...));
    }

    // The filter: messages of a type above it are dropped (exceptions always pass).
    static void SetFilterLogType(LogType type);
    static LogType FilterLogType();
    static bool IsLogTypeAllowed(LogType type);

    // Silences the console sink (tests keep their output readable); captures still see every line.
    static void SetConsoleEnabled(bool enabled);
    // A verbose console shows every line, also those the filter drops (a developer running the
    // game from a terminal still sees its warnings after the boot has narrowed the filter).
    static void SetVerboseConsole(bool verbose);
    // Whether a line of this type reaches the console now.
    static bool WritesToConsole(LogType type);
};

// Records every line written while it lives, also the ones the filter drops.
// Captures nest; each sees every line. Thread-safe (the save worker may log).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    bool Contains(LogType type, std::string_view text) const;
    size_t Count(LogType type) const;
    void Clear();

private:
    friend class Debug;
    void Add(LogType type, std::string_view message);
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
};

}  // namespace engine
