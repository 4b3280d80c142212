/*
 * Fills numbered placeholders in message texts and sends each finished message to stderr and to
 * every live LogCapture. A capture registers itself on construction and leaves on destruction, so
 * it records just what is emitted in between. The console settings and the error and warning
 * counts are shared by the whole process, and the console settings affect neither the counts nor
 * the captures.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace platform {

namespace {
std::vector<LogCapture*>& captures() {
    // A function-local static is built on first use, so a capture made during static
    // initialisation finds the list ready.
    static std::vector<LogCapture*> list;
    return list;
}
bool g_console = true;
LogLevel g_consoleLevel = LogLevel::Info;
int g_errors = 0;
int g_warnings = 0;
}  // namespace

const char* toString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "Info";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
    }
    return "?";
}

std::string Log::fill(std::string_view format, const std::string* args, size_t count) {
    std::string out;
    out.reserve(format.size() + 16);
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            size_t close = format.find('}', i + 1);
            if (close != std::string_view::npos && close > i + 1) {
                std::string_view digits = format.substr(i + 1, close - i - 1);
                bool numeric =
                    std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
                // Fewer than six digits keeps the number at 99999 or below, so stoul cannot
                // overflow and throw.
                if (numeric && digits.size() < 6) {
                    size_t index = std::stoul(std::string(digits));
                    // With two arguments, "{1}" is replaced, while "{5}", "{}" and "{x}" stay in
                    // the text as written.
                    if (index < count) {
                        out += args[index];
                        // Continues after the closing brace. The inserted text is not scanned
                        // again, so braces inside an argument stay literal.
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += format[i];
    }
    return out;
}

void Log::setConsoleEnabled(bool enabled) {
    g_console = enabled;
}
void Log::setConsoleLevel(LogLevel least) {
    g_consoleLevel = least;
}
LogLevel Log::consoleLevel() {
    return g_consoleLevel;
}
int Log::errorCount() {
    return g_errors;
}
int Log::warningCount() {
    return g_warnings;
}
void Log::resetCounts() {
    g_errors = 0;
    g_warnings = 0;
}

void Log::emit(LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) ++g_errors;
    if (level == LogLevel::Warning) ++g_warnings;
    // The length is passed to the print call below because a string_view need not end in a null
    // character.
    if (g_console && level >= g_consoleLevel)
        std::fprintf(stderr, "[%s] %.*s\n", toString(level), static_cast<int>(text.size()), text.data());
    for (LogCapture* capture : captures()) capture->entries_.push_back({level, std::string(text)});
}

LogCapture::LogCapture() {
    captures().push_back(this);
}
LogCapture::~LogCapture() {
    // Removed by pointer, so overlapping captures may end in any order.
    std::erase(captures(), this);
}

std::vector<std::string> LogCapture::texts() const {
    std::vector<std::string> out;
    for (const auto& e : entries_) out.push_back(e.text);
    return out;
}

std::vector<std::string> LogCapture::texts(LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (e.level == level) out.push_back(e.text);
    return out;
}

bool LogCapture::contains(LogLevel level, std::string_view text) const {
    // Matches the whole text, not a part of it.
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.level == level && e.text == text; });
}

}  // namespace platform
