#pragma once
// Logging at three levels. Messages go to standard error as "[Info] text", "[Warning] text" or
// "[Error] text", and to every attached LogCapture, which tests read to assert messages exactly. Standard
// error may be limited to warnings and errors (setConsoleLevel); captures always record every message.
//
// Framework and game messages start with "[Class::operation]". Placeholders {0}, {1}, ... are replaced by
// the arguments in order; an index without an argument stays as written.

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
    bool operator==(const LogEntry&) const = default;
};

const char* toString(LogLevel level);

class Log {
  public:
    template <typename... Args>
    static void info(std::string_view format, const Args&... args) {
        write(LogLevel::Info, format, args...);
    }
    template <typename... Args>
    static void warning(std::string_view format, const Args&... args) {
        write(LogLevel::Warning, format, args...);
    }
    template <typename... Args>
    static void error(std::string_view format, const Args&... args) {
        write(LogLevel::Error, format, args...);
    }

    template <typename... Args>
    static void write(LogLevel level, std::string_view format, const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            emit(level, format);
        } else {
            const std::string parts[] = {toText(args)...};
            emit(level, fill(format, parts, sizeof...(Args)));
        }
    }

    // Replaces {0}..{n-1} in `format` with `args`.
    static std::string fill(std::string_view format, const std::string* args, size_t count);

    // Standard error output can be silenced (benchmarks, fuzzers); captures still record. Default: on.
    static void setConsoleEnabled(bool enabled);
    // The least level written to standard error: Warning keeps information lines off the terminal (the
    // game's default; --verbose brings them back). Captures still record every level. Default: Info.
    static void setConsoleLevel(LogLevel least);
    static LogLevel consoleLevel();

    // Totals since start-up, for run summaries.
    static int errorCount();
    static int warningCount();
    // Both totals back to 0 (tests, which each start from a fresh state).
    static void resetCounts();

    template <typename T>
    static std::string toText(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            std::ostringstream out;
            out << value;
            return out.str();
        }
    }

  private:
    static void emit(LogLevel level, std::string_view text);
    friend class LogCapture;
};

// Records every message while it lives. Captures nest; each sees all messages written during its life.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return entries_; }
    std::vector<std::string> texts() const;
    std::vector<std::string> texts(LogLevel level) const;
    bool contains(LogLevel level, std::string_view text) const;
    void clear() { entries_.clear(); }

  private:
    friend class Log;
    std::vector<LogEntry> entries_;
};

}  // namespace platform
