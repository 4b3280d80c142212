#include "platform/web/BrowserCanvas.h"

#include <emscripten.h>

namespace platform {

namespace {

EM_JS(float, gelatower_device_pixel_ratio, (), {
    return (typeof devicePixelRatio === "number" && devicePixelRatio > 0) ? devicePixelRatio : 1;
});

EM_JS(int, gelatower_processor_count, (), { return navigator.hardwareConcurrency | 0; });

// SDL reads the ratio again, and sizes the buffer with it, on the window's resize event; sent from a
// timer so that it comes between frames.
EM_JS(void, gelatower_set_resolution_scale, (float scale), {
    Module.gelatowerResolutionScale = scale;
    setTimeout(function() { window.dispatchEvent(new Event("resize")); }, 0);
});

}  // namespace

float BrowserCanvas::devicePixelRatio() {
    return gelatower_device_pixel_ratio();
}

int BrowserCanvas::processorCount() {
    return gelatower_processor_count();
}

void BrowserCanvas::setResolutionScale(float scale) {
    gelatower_set_resolution_scale(scale);
}

}  // namespace platform
