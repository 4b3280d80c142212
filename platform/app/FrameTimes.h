#pragma once
// FrameTimes: how long each frame of a run took, in milliseconds, and the figures a run summary gives.
//
// The median of an even count is the mean of the two middle values; p99 is the nearest-rank 99th
// percentile (the smallest time that at least 99 % of the frames did not exceed). Adding stays free of
// heap allocation within the reserved capacity.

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
    // Room for `frames` times without growing.
    void reserve(size_t frames) { times_.reserve(frames); }
    void add(double milliseconds) { times_.push_back(milliseconds); }
    size_t count() const { return times_.size(); }

    FrameTimeSummary summarize() const;

  private:
    std::vector<double> times_;
};

}  // namespace platform
