#pragma once
// FrameTimes: how long each frame of a run took, in milliseconds, and the figures a run summary gives, in
// memory that does not grow with the run (about 15 kB, however many levels a run plays).
//
// Times are counted in the buckets of a log scale, each 1 % wide, from 0.001 ms up to 100 s; shorter
// times share the first bucket and longer ones the last. A figure is read as the geometric middle of the
// bucket its frame falls in, kept within the exact shortest and longest time: within 0.5 % of the exact
// figure from 0.001 ms to 100 s (within 0.0005 ms below; the last bucket reads as the longest time), and
// exact when every frame took the same time.
// The maximum is exact. The median of an even count is the mean of the two middle values; p99 is the
// nearest-rank 99th percentile (the smallest time that at least 99 % of the frames did not exceed).
// Adding never allocates.

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform {

struct FrameTimeSummary {
    double median = 0.0;  // milliseconds; all 0 for a run without frames
    double p99 = 0.0;
    double max = 0.0;
};

class FrameTimes {
  public:
    // The scale: the first bucket holds times below kShortestMs, each next one is kBucketRatio times as
    // wide as the one before, and the last one holds everything from about kLongestMs up.
    static constexpr double kShortestMs = 0.001;
    static constexpr double kLongestMs = 100000.0;
    static constexpr double kBucketRatio = 1.01;
    // 1 + ceil(log(kLongestMs / kShortestMs) / log(kBucketRatio)) + 1.
    static constexpr size_t kBuckets = 1854;

    void add(double milliseconds);
    uint64_t count() const { return count_; }

    FrameTimeSummary summarize() const;

  private:
    // The time read for the frame of rank `rank` (1 for the shortest), 1 <= rank <= count().
    double atRank(uint64_t rank) const;

    std::array<uint64_t, kBuckets> buckets_{};
    uint64_t count_ = 0;
    double shortest_ = 0.0;
    double longest_ = 0.0;
};

}  // namespace platform
