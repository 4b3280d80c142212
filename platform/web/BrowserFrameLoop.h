#pragma once
// BrowserFrameLoop: the web build's frame loop. The browser draws a page only between calls into it, so
// frames run from its animation frames (emscripten_set_main_loop), never from a loop that blocks. run()
// still returns when the last frame has run, as the desktop loop does: the calls beneath it (down to main)
// wait meanwhile, their stack kept aside by emscripten's asyncify, so that what follows the loop (the
// host's shut-down, the program's summary) runs as it does on the desktop. Those waiting functions are the
// ones named in the page's link settings (gelatower_web_page in WebBuild.cmake).
//
// An exception that escapes a frame ends the loop and is thrown again from run().

#include <functional>

namespace platform {

class BrowserFrameLoop {
  public:
    // Runs one frame; returns true when that was the last one.
    using Frame = std::function<bool()>;
    // One loop at a time; nesting is a programming error.
    static void run(const Frame& frame);
    // Tells the page that a frame was stepped (Module.gelatowerSteppedFrames counts them).
    static void frameStepped();
};

}  // namespace platform
