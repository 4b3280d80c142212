#pragma once
// AppRunner: boots the content and runs the frame loop for parsed options.
//
// Boot: scenes/Boot.json (the keep-alive services: the save database), then scenes/Showcase.json loaded
// beside it and made the active scene. The systems join the engine in this order: input, the UI pointer
// feed, UI events, the scene loader, physics (layers from settings/physics.json), rendering with the UI
// as its overlay.
//
// Windowed (the default): an SDL2 window of the requested size, wall-clock deltas, frames paced by
// FramePacer. Window events reach the application: resize -> Screen::setSize, focus -> notifyFocus,
// minimise / restore -> notifyPause (no frames run while minimised), close -> the loop ends.
// Headless: fixed 1/60 s frames on the null renderer, or with --screenshot on a hidden GL window (the
// offscreen video driver unless SDL_VIDEODRIVER says otherwise).
// Both stop after --frames N, when Application::quit() is asked or when the window is closed (that last
// frame still runs, unpresented, so a screenshot shows the final state), then send notifyQuit. The
// screenshot is read back from the last frame before it is presented; --frames 0 draws none and warns.

#include "platform/app/CommandLine.h"

namespace platform {

class AppRunner {
  public:
    // Returns the exit status: 0, or 1 when the window, the content or an output file failed (the window
    // and content failures print one line on standard error; file failures are logged as errors).
    static int run(const Options& options);
};

}  // namespace platform
