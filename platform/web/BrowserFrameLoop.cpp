#include "platform/web/BrowserFrameLoop.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include <emscripten.h>

namespace platform {

namespace {

const BrowserFrameLoop::Frame* running = nullptr;
std::exception_ptr failure;

// Parks the calling stack until the loop has ended. The loop starts from a timer once the stack has
// unwound: emscripten pauses a main loop that is already set when a call starts to wait.
EM_JS(void, gelatower_wait_for_frame_loop, (), {
    Asyncify.handleSleep(function(wakeUp) {
        Module.gelatowerFrameLoopEnded = function() { setTimeout(wakeUp, 0); };
        setTimeout(function() { Module._gelatower_start_frame_loop(); }, 0);
    });
});

// Wakes the parked stack after the current frame has returned to the browser.
EM_JS(void, gelatower_end_frame_loop, (), { Module.gelatowerFrameLoopEnded(); });

// Marks the page's first drawn frame for whoever measures the start: Module.gelatowerFirstFrameMs, in
// milliseconds since the page's navigation started (performance.now()).
EM_JS(void, gelatower_mark_first_frame, (), {
    if (Module.gelatowerFirstFrameMs === undefined) Module.gelatowerFirstFrameMs = performance.now();
});

// Counts the frames the program stepped (Module.gelatowerSteppedFrames), for whoever watches the page: a
// hidden page steps none.
EM_JS(void, gelatower_count_stepped_frame, (), {
    Module.gelatowerSteppedFrames = (Module.gelatowerSteppedFrames || 0) + 1;
});

void browserFrame() {
    bool last = true;
    try {
        last = (*running)();
    } catch (...) {
        failure = std::current_exception();
    }
    gelatower_mark_first_frame();
    if (!last) return;
    emscripten_cancel_main_loop();
    gelatower_end_frame_loop();
}

}  // namespace

void BrowserFrameLoop::run(const Frame& frame) {
    if (running) throw std::logic_error("BrowserFrameLoop::run: a frame loop is already running");
    running = &frame;
    failure = nullptr;
    gelatower_wait_for_frame_loop();
    running = nullptr;
    if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
}

void BrowserFrameLoop::frameStepped() {
    gelatower_count_stepped_frame();
}

}  // namespace platform

// Called by the page's timer (see gelatower_wait_for_frame_loop): frames from the browser's animation
// frames, as many as it draws.
extern "C" EMSCRIPTEN_KEEPALIVE void gelatower_start_frame_loop() {
    emscripten_set_main_loop(platform::browserFrame, 0, 0);
}
