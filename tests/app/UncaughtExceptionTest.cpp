#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <thread>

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

// Out of memory on a thread of its own (a scene loader's worker, say) would otherwise abort the process:
// with the handler it ends with the one line and status 1. The same for an exception thrown through a
// function that may not throw.
TEST(UncaughtExceptionDeathTest, EscapesFromThreadsAndNoexceptEndWithTheLineAndStatusOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            app::installTerminateHandler();
            std::thread([] { throw std::bad_alloc(); }).join();
        },
        testing::ExitedWithCode(1), "\\[main\\] Stopped by an uncaught std::bad_alloc: std::bad_alloc\n");
    EXPECT_EXIT(
        {
            app::installTerminateHandler();
            const auto reserve = [] { throw std::length_error("vector::reserve"); };
            [&]() noexcept { reserve(); }();
        },
        testing::ExitedWithCode(1), "\\[main\\] Stopped by an uncaught std::length_error: vector::reserve\n");
}

}  // namespace
