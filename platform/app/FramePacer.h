#pragma once
// FramePacer: paces the windowed app's frames by Application::vSyncCount and targetFrameRate, read every
// frame so that changes apply at once.
//
//   vSyncCount > 0    the swap waits for that many vertical blanks; where the driver refuses a swap
//                     interval, frames are paced to the display's refresh rate (60 Hz when unknown)
//   vSyncCount == 0   frames start no faster than targetFrameRate per second; -1 (or 0) runs unpaced
//
// Delta times come from wall-clock time between frame starts, clamped to `maxDelta` seconds so that a
// stall (a dragged window, a debugger) does not become one giant step.

#include <chrono>

struct SDL_Window;

namespace platform {

class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(SDL_Window* window, float maxDelta);

    // Starts a frame: the seconds since the previous frame started (the first frame gets 0).
    float beginFrame();
    // Before the swap: applies the swap interval the settings ask for.
    void beforeSwap();
    // After the swap: sleeps until the next frame may start.
    void endFrame();
    // For loops that the display drives (the browser's animation frames, which may come faster than the
    // target rate): whether a frame is due now at targetFrameRate. Due frames keep their cadence, so that
    // 75 calls a second at a target of 60 give 60 frames, not every other call; after a stall the cadence
    // starts again. Always true when the target is -1 or 0.
    bool frameDue();
    // Forgets the time spent away (minimised, paused) so the next frame's delta does not include it.
    void resetClock() { haveLast_ = false; }

    Clock::time_point frameStart() const { return frameStart_; }

  private:
    SDL_Window* window_;
    float maxDelta_;
    Clock::time_point frameStart_{};
    Clock::time_point last_{};
    bool haveLast_ = false;
    int swapInterval_ = -1;         // the interval last asked of the driver; -1 before the first frame
    bool intervalRefused_ = false;  // the driver refused swapInterval_
    Clock::time_point due_{};       // when frameDue() next says yes
    bool haveDue_ = false;
};

}  // namespace platform
