#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/app/FrameTimes.h"

using namespace platform;

namespace {

std::vector<double> oneTo(int n) {
    std::vector<double> out;
    for (int i = n; i >= 1; --i) out.push_back(i);  // descending: the summary must sort
    return out;
}

TEST(FrameTimes, MedianP99AndMaxOverATableOfRuns) {
    struct Case {
        const char* name;
        std::vector<double> times;
        FrameTimeSummary expected;
    };
    const Case cases[] = {
        {"no frames", {}, {0.0, 0.0, 0.0}},
        {"one frame", {7.5}, {7.5, 7.5, 7.5}},
        {"odd count: the middle value", {3.0, 1.0, 2.0}, {2.0, 3.0, 3.0}},
        {"even count: the mean of the middle two", {4.0, 1.0, 3.0, 2.0}, {2.5, 4.0, 4.0}},
        // Nearest rank: ceil(0.99 x 100) = 99th value; ceil(0.99 x 200) = 198th; ceil(0.99 x 101) = 100th.
        {"100 frames", oneTo(100), {50.5, 99.0, 100.0}},
        {"200 frames", oneTo(200), {100.5, 198.0, 200.0}},
        {"101 frames", oneTo(101), {51.0, 100.0, 101.0}},
        {"one slow frame among 99 fast ones",
         [] {
             std::vector<double> t(99, 1.0);
             t.push_back(40.0);
             return t;
         }(),
         {1.0, 1.0, 40.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameTimes times;
        for (double t : c.times) times.add(t);
        EXPECT_EQ(times.count(), c.times.size());
        const FrameTimeSummary s = times.summarize();
        EXPECT_DOUBLE_EQ(s.median, c.expected.median);
        EXPECT_DOUBLE_EQ(s.p99, c.expected.p99);
        EXPECT_DOUBLE_EQ(s.max, c.expected.max);
    }
}

// --frames takes any int: reserving room for INT_MAX frames would ask for 17 GB and abort the run on a
// machine that cannot map that much. The reservation stops at the cap; times beyond it are still kept.
TEST(FrameTimes, ReservationIsCappedForHugeFrameLimits) {
    FrameTimes small;
    small.reserve(600);
    EXPECT_GE(small.capacity(), 600u);
    EXPECT_LT(small.capacity(), FrameTimes::kMaxReserved);

    FrameTimes huge;
    huge.reserve(static_cast<size_t>(INT_MAX));
    EXPECT_GE(huge.capacity(), FrameTimes::kMaxReserved);
    EXPECT_LE(huge.capacity(), FrameTimes::kMaxReserved);
    for (size_t i = 0; i <= FrameTimes::kMaxReserved; ++i) huge.add(1.0);
    EXPECT_EQ(huge.count(), FrameTimes::kMaxReserved + 1);
    EXPECT_DOUBLE_EQ(huge.summarize().max, 1.0);
}

}  // namespace
