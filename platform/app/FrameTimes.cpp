#include "platform/app/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace platform {

FrameTimeSummary FrameTimes::summarize() const {
    FrameTimeSummary out;
    if (times_.empty()) return out;
    std::vector<double> sorted = times_;
    std::sort(sorted.begin(), sorted.end());
    const size_t n = sorted.size();
    out.median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
    // Nearest rank: ceil(0.99 n), counted from 1. Integer maths keeps 100 frames at rank 99 exactly.
    const size_t rank = (99 * n + 99) / 100;
    out.p99 = sorted[rank - 1];
    out.max = sorted.back();
    return out;
}

}  // namespace platform
