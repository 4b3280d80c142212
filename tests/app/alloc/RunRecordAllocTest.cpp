// What a run keeps for its summary stays small over a long run: 160 levels of 1,800 frames (half an hour
// at 60 frames per second each) add no heap allocation for the frame times, and the summary grows by its
// level entries only, far below 1 kB a level. The figures are still those of the frames.

#include <gtest/gtest.h>

#include "app/RunSummary.h"
#include "platform/app/RunStats.h"
#include "support/AllocationCounter.h"

namespace {

TEST(RunRecord, A160LevelRunGrowsTheSummaryByLessThanAKilobyteALevel) {
    constexpr int kLevels = 160;
    constexpr int kFramesPerLevel = 1800;
    platform::RunStats stats;
    app::RunSummary summary;
    long frameAllocations = 0;
    for (int level = 0; level < kLevels; ++level) {
        testing_support::startCountingAllocations(testing_support::CountedThreads::calling);
        // A level's frames: mostly 2 ms, every 50th 12 ms (so the 99th percentile is 12 ms).
        for (int frame = 0; frame < kFramesPerLevel; ++frame)
            stats.frameTimes.add(frame % 50 == 49 ? 12.0 : 2.0);
        frameAllocations += testing_support::stopCountingAllocations();
        summary.levels.push_back({level + 1, level % 8, app::LevelOutcome::Completed, 40, kFramesPerLevel, 1, 0, 0, {}});
    }
    EXPECT_EQ(frameAllocations, 0);
    const size_t heapBytes = summary.levels.capacity() * sizeof(app::LevelResult);
    EXPECT_LT(heapBytes, kLevels * 1024u);
    EXPECT_LT(sizeof(platform::RunStats), 20u * 1024u);

    summary.finish(stats);
    EXPECT_EQ(stats.frameTimes.count(), static_cast<uint64_t>(kLevels) * kFramesPerLevel);
    // Read from buckets 1 % wide: within half a bucket.
    EXPECT_NEAR(summary.frameMs.median, 2.0, 2.0 * 0.005);
    EXPECT_NEAR(summary.frameMs.p99, 12.0, 12.0 * 0.005);
    EXPECT_EQ(summary.frameMs.max, 12.0);
}

}  // namespace
