#pragma once
// FrameTimes: how long each frame of a run took, in milliseconds, and the figures a run summary gives.
//
// The median of an even count is the mean of the two middle values; p99 is the nearest-rank 99th
// percentile (the smallest time that at least 99 % of the frames did not exceed). Adding stays free of
// heap allocation within the reserved capacity. Reserving is capped at kMaxReserved frames, so that a
// huge frame limit (--frames 2147483647) neither asks for gigabytes up front nor aborts; a longer run
// grows the list as it goes.

#include <cstddef>
#include <vector>

namespace platform {

struct FrameTimeSummary {
    double median = 0.0;  // milliseconds; all 0 for a run without frames
    double p99 = 0.0;
    double max = 0.0;
};

class FrameTimes {
  public:
    // One hour of frames at 60 per second: 1.7 MB of times.
    static constexpr size_t kMaxReserved = 60 * 60 * 60;

    // Room for `frames` times, at most kMaxReserved, without growing.
    void reserve(size_t frames) { times_.reserve(frames < kMaxReserved ? frames : kMaxReserved); }
    void add(double milliseconds) { times_.push_back(milliseconds); }
    size_t count() const { return times_.size(); }
    size_t capacity() const { return times_.capacity(); }

    FrameTimeSummary summarize() const;

  private:
    std::vector<double> times_;
};

}  // namespace platform
