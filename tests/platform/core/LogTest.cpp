#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>

#include "platform/core/StandardErrorCapture.h"

using namespace platform;

namespace {

// The terminal shows what the console level lets through; captures and counts see every message.
TEST(Log, TheConsoleLevelLimitsStandardErrorOnly) {
    LogCapture capture;
    Log::setConsoleLevel(LogLevel::Warning);
    testing::internal::CaptureStderr();
    Log::info("[Test] kept off the terminal");
    Log::warning("[Test] shown {0}", 1);
    Log::error("[Test] shown too");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Warning] [Test] shown 1\n[Error] [Test] shown too\n");
    EXPECT_EQ(capture.entries(), (std::vector<LogEntry>{{LogLevel::Info, "[Test] kept off the terminal"},
                                                        {LogLevel::Warning, "[Test] shown 1"},
                                                        {LogLevel::Error, "[Test] shown too"}}));
    EXPECT_EQ(Log::warningCount(), 1);
    EXPECT_EQ(Log::errorCount(), 1);

    Log::setConsoleLevel(LogLevel::Info);
    testing::internal::CaptureStderr();
    Log::info("[Test] back");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Info] [Test] back\n");
}

// What C code writes to descriptor 2 during the capture is returned, not shown; afterwards standard error
// is as before. A capture dropped without finish() puts it back all the same.
TEST(StandardErrorCapture, TakesWhatIsWrittenToTheDescriptorAndPutsItBack) {
    testing::internal::CaptureStderr();
    {
        StandardErrorCapture capture;
        std::fputs("from stdio\n", stderr);
        ASSERT_EQ(write(STDERR_FILENO, "from write\n", 11), 11);
        EXPECT_EQ(capture.finish(), "from stdio\nfrom write\n");
        EXPECT_EQ(capture.finish(), "");
        std::fputs("after\n", stderr);
    }
    {
        StandardErrorCapture dropped;
        std::fputs("dropped\n", stderr);
    }
    std::fputs("last\n", stderr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "after\nlast\n");
}

}  // namespace
