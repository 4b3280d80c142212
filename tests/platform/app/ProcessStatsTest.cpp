#include <gtest/gtest.h>

#include <vector>

#include "platform/app/ProcessStats.h"

using namespace platform;

namespace {

TEST(ProcessStats, ReportsThisProcess) {
    // The test program has run for a while and holds at least its own code in memory.
    const double since = ProcessStats::millisecondsSinceStart();
    EXPECT_GT(since, 0.0);
    EXPECT_LT(since, 60.0 * 60.0 * 1000.0);
    const double before = ProcessStats::peakResidentMegabytes();
    EXPECT_GT(before, 1.0);
    std::vector<char> block(64 << 20, 1);  // 64 MiB touched
    EXPECT_GE(ProcessStats::peakResidentMegabytes(), before);
    EXPECT_GE(ProcessStats::peakResidentMegabytes(), 60.0 + (block[12345] - 1));
}

}  // namespace
