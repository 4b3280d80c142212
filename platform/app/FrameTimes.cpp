#include "platform/app/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The lower edge of bucket `i` (i >= 1): kShortestMs times kBucketRatio to the power i - 1.
double lowerEdge(size_t i) {
    return FrameTimes::kShortestMs * std::pow(FrameTimes::kBucketRatio, static_cast<double>(i) - 1.0);
}

}  // namespace

void FrameTimes::add(double milliseconds) {
    size_t bucket = 0;
    if (milliseconds >= kShortestMs) {
        const double steps = std::log(milliseconds / kShortestMs) / std::log(kBucketRatio);
        bucket = steps < static_cast<double>(kBuckets - 2) ? 1 + static_cast<size_t>(steps) : kBuckets - 1;
    }
    ++buckets_[bucket];
    shortest_ = count_ == 0 ? milliseconds : std::min(shortest_, milliseconds);
    longest_ = count_ == 0 ? milliseconds : std::max(longest_, milliseconds);
    ++count_;
}

double FrameTimes::atRank(uint64_t rank) const {
    uint64_t seen = 0;
    size_t bucket = 0;
    while (seen + buckets_[bucket] < rank) seen += buckets_[bucket++];
    // The last bucket has no upper edge: the longest time stands for it.
    if (bucket == kBuckets - 1) return longest_;
    // The first bucket has no lower edge on the scale: its middle is half its width.
    const double middle = bucket == 0 ? 0.5 * kShortestMs : lowerEdge(bucket) * std::sqrt(kBucketRatio);
    return std::clamp(middle, shortest_, longest_);
}

FrameTimeSummary FrameTimes::summarize() const {
    FrameTimeSummary out;
    if (count_ == 0) return out;
    const uint64_t n = count_;
    out.median = n % 2 ? atRank(n / 2 + 1) : (atRank(n / 2) + atRank(n / 2 + 1)) / 2.0;
    // Nearest rank: ceil(0.99 n), counted from 1. Integer maths keeps 100 frames at rank 99 exactly.
    out.p99 = atRank((99 * n + 99) / 100);
    out.max = longest_;
    return out;
}

}  // namespace platform
