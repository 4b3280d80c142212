#pragma once
// RunStats: what an AppHost measured of its run, kept by the program so that it outlives the host (a
// run that ends in an exception still reports the frames it ran).

#include <optional>

#include "platform/app/FrameTimes.h"
#include "platform/render/RenderQuality.h"

namespace platform {

// What the renderer drew per frame over the run: totals and the busiest frame. The null renderer draws
// nothing, so headless runs without a screenshot count zeros.
struct RenderTotals {
    long frames = 0;     // frames counted
    long drawCalls = 0;  // summed over those frames
    long triangles = 0;
    int mostDrawCalls = 0;  // in one frame
    long mostTriangles = 0;
    // Frames presented (swapped to the window, or stepped by a run without one) and when the first and
    // the last of them ended, milliseconds on the steady clock.
    long presented = 0;
    double firstPresentMs = 0.0;
    double lastPresentMs = 0.0;
    // Drawing-buffer pixels per CSS pixel the web page drew at last (ResolutionScale); 0 off the web.
    float resolutionScale = 0.0f;

    void add(int frameDrawCalls, long frameTriangles) {
        ++frames;
        drawCalls += frameDrawCalls;
        triangles += frameTriangles;
        if (frameDrawCalls > mostDrawCalls) mostDrawCalls = frameDrawCalls;
        if (frameTriangles > mostTriangles) mostTriangles = frameTriangles;
    }
    void present(double atMs) {
        if (presented++ == 0) firstPresentMs = atMs;
        lastPresentMs = atMs;
    }
    // Frames per second after the first frame, whose one-off costs (shader compiles, uploads) would
    // otherwise weigh on short runs; 0 with fewer than two frames.
    double framesPerSecond() const {
        const double seconds = (lastPresentMs - firstPresentMs) / 1000.0;
        return presented > 1 && seconds > 0.0 ? static_cast<double>(presented - 1) / seconds : 0.0;
    }
};

struct RunStats {
    int frames = 0;  // frames stepped
    FrameTimes frameTimes;
    // Milliseconds from process start to the first presented frame; empty until one was presented.
    std::optional<double> startupMs;
    RenderTotals render;
    RenderQuality quality = RenderQuality::High;  // the run's
    int samples = 0;  // multisample anti-aliasing samples per pixel the window got; 0 for none
};

}  // namespace platform
