/*
 * Picks a drawing scale from the device profile, then steps it down whenever a full window of
 * frame intervals has too long a median.
 */
#include "platform/render/ResolutionScale.h"

#include <algorithm>

namespace platform {

ResolutionScale::ResolutionScale(const Profile& profile) {
    float cap = kMaxScale;
    if (profile.processorCount > 0 && profile.processorCount < kFewCores) cap = kFewCoresScale;
    scale_ = std::clamp(profile.devicePixelRatio, kMinScale, cap);
}

bool ResolutionScale::addFrame(double intervalMs, int targetFrameRate) {
    if (intervalMs <= 0.0 || scale_ <= kMinScale) return false;
    window_[count_++] = intervalMs;
    if (count_ < kWindowFrames) return false;
    count_ = 0;
    std::array<double, kWindowFrames> sorted = window_;
    auto middle = sorted.begin() + kWindowFrames / 2;
    std::nth_element(sorted.begin(), middle, sorted.end());
    const double periodMs = 1000.0 / (targetFrameRate > 0 ? targetFrameRate : 60);
    // At 60 frames per second the period is 16.67 ms, so a median above about 20.83 ms lowers the
    // scale, for example from 2 to 1.5.
    if (*middle <= kLongFrame * periodMs) return false;
    scale_ = std::max(kMinScale, scale_ - kStep);
    return true;
}

}  // namespace platform
