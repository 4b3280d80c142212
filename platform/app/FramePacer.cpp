/*
 * Holds a frame loop to the wanted rate, either by sleeping at the end of a frame or by telling a
 * display-driven loop which calls to skip. beginFrame stamps the start that endFrame sleeps from,
 * and beforeSwap records whether the driver took the interval, so endFrame relies on both having
 * run. frameDue keeps a deadline of its own, apart from that path.
 */
#include "platform/app/FramePacer.h"

#include <algorithm>
#include <thread>

#include <SDL.h>

#include "platform/core/Application.h"

namespace platform {

namespace {

double refreshRate(SDL_Window* window) {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60.0;
}

}  // namespace

FramePacer::FramePacer(SDL_Window* window, float maxDelta) : window_(window), maxDelta_(maxDelta) {}

float FramePacer::beginFrame() {
    frameStart_ = Clock::now();
    float delta = 0.0f;
    if (haveLast_) delta = std::chrono::duration<float>(frameStart_ - last_).count();
    last_ = frameStart_;
    haveLast_ = true;
    return std::clamp(delta, 0.0f, maxDelta_);
}

void FramePacer::beforeSwap() {
    const int wanted = std::max(0, Application::vSyncCount());
    if (wanted == swapInterval_) return;
    swapInterval_ = wanted;
    intervalRefused_ = SDL_GL_SetSwapInterval(wanted) != 0;
}

bool FramePacer::frameDue() {
    const int rate = Application::targetFrameRate();
    if (rate <= 0) return true;
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    // Calls come at the display's pace, give or take a little: one a millisecond early still counts.
    const auto early = std::chrono::milliseconds(1);
    const Clock::time_point now = Clock::now();
    if (haveDue_ && now + early < due_) return false;
    // Less than a period late, the next deadline counts from the old one, keeping the average
    // rate; later than that it restarts from now, without a burst. At a target of 60 with calls
    // every 13.3 ms, those at 0, 26.7, 40 and 53.3 ms are due, the one at 13.3 is not.
    due_ = haveDue_ && now - due_ < period ? due_ + period : now + period;
    haveDue_ = true;
    return true;
}

void FramePacer::endFrame() {
#ifdef __EMSCRIPTEN__
    // The browser's animation frames pace the page; waiting here would only hold up its drawing.
    return;
#endif
    double framesPerSecond = 0.0;
    if (swapInterval_ > 0) {
        if (!intervalRefused_) return;
        // Interval 2 on a 60 Hz display gives 30 frames a second.
        framesPerSecond = refreshRate(window_) / swapInterval_;
    } else if (Application::targetFrameRate() > 0) {
        framesPerSecond = Application::targetFrameRate();
    }
    if (framesPerSecond <= 0.0) return;
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
    // Counted from the frame's start, so its work is part of the period; a time already past
    // returns at once.
    std::this_thread::sleep_until(frameStart_ + period);
}

}  // namespace platform
