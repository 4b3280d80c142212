/*
 * Checks how an exception caught by a catch-all handler becomes a log line and an exit status. The
 * reporter takes no argument, so it has to be called inside the handler, while the exception is
 * still the current one.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/UncaughtException.h"
#include "platform/core/Log.h"

using platform::LogCapture;
using platform::LogLevel;

namespace {

struct NotAStandardException {};

// One error line names the exception's type (and its message, when it has one); the status is 1.
TEST(UncaughtException, OneErrorLineNamesTheException) {
    LogCapture log;
    // Other tests may already have logged errors, so the count is compared with its value here,
    // not with zero.
    const int errors = platform::Log::errorCount();
    int status = 0;
    try {
        throw std::out_of_range("level index 7 of 3");
    } catch (...) {
        status = app::reportUncaughtException();
    }
    try {
        throw NotAStandardException{};
    } catch (...) {
        // Both statuses are added, so 1 + 1 = 2 covers the two calls.
        status += app::reportUncaughtException();
    }
    EXPECT_EQ(status, 2);
    EXPECT_EQ(log.entries(),
              (std::vector<platform::LogEntry>{
                  {LogLevel::Error, "[main] Stopped by an uncaught std::out_of_range: level index 7 of 3"},
                  {LogLevel::Error,
                   "[main] Stopped by an uncaught (anonymous namespace)::NotAStandardException"}}));
    EXPECT_EQ(platform::Log::errorCount(), errors + 2);
}

}  // namespace
