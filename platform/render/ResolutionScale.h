#pragma once
// ResolutionScale: how many drawing-buffer pixels a page draws per CSS pixel, chosen from the device's
// profile and then from the frame times it measures. A phone's screen may have 3 device pixels per CSS
// pixel; drawing them all costs 9 times the fill of 1 x, more than a phone's GPU keeps up with at 60 frames
// per second, and beyond 2 x the eye sees little more.
//
//   start    the device pixel ratio, capped at kMaxScale (2), and at kFewCoresScale (1.5) on a device
//            with fewer than kFewCores (4) processor cores; never below kMinScale (1)
//   frames   every kWindowFrames (60) frame intervals are judged together: when their median exceeds
//            kLongFrame (1.25) times the target frame period (1 / Application::targetFrameRate, 60 when
//            unpaced), the scale drops by kStep (0.5), down to 1, and the next window starts afresh
//
// It only ever drops: a scale that ran long once would run long again, and every change resizes the
// drawing buffer. A median, not a mean, so that one-off stalls (a shader compile, a scene load) never
// count. No heap use per frame.

#include <array>

namespace platform {

class ResolutionScale {
  public:
    static constexpr float kMaxScale = 2.0f;
    static constexpr float kFewCoresScale = 1.5f;
    static constexpr int kFewCores = 4;
    static constexpr float kMinScale = 1.0f;
    static constexpr float kStep = 0.5f;
    static constexpr int kWindowFrames = 60;
    static constexpr double kLongFrame = 1.25;

    // What the scale starts from: the screen's device pixels per CSS pixel and the processor cores
    // (0: unknown, taken as many).
    struct Profile {
        float devicePixelRatio = 1.0f;
        int processorCount = 0;
    };

    explicit ResolutionScale(const Profile& profile);

    float scale() const { return scale_; }
    // One frame's interval since the previous frame, milliseconds, with the frame rate aimed at (<= 0:
    // unpaced, judged as 60). Intervals of 0 (the first frame) are not counted. True when the scale dropped.
    bool addFrame(double intervalMs, int targetFrameRate);

  private:
    float scale_;
    std::array<double, kWindowFrames> window_{};
    int count_ = 0;
};

}  // namespace platform
