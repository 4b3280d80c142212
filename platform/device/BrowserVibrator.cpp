/*
 * Sends a pattern to the installed test device if there is one, otherwise to the page in a web
 * build and nowhere in other builds. available and vibrate consult the same static device, filled
 * by setDevice, before they look at the page, so both agree on where a pattern would go.
 */
#include "platform/device/BrowserVibrator.h"

#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {

namespace {

BrowserVibrator::Device& testDevice() {
    static BrowserVibrator::Device device;
    return device;
}

#ifdef __EMSCRIPTEN__
EM_JS(bool, gelatower_can_vibrate, (), { return typeof navigator.vibrate === "function"; });

// `pattern` points at `count` 64-bit integers (milliseconds); the browser takes whole numbers.
EM_JS(bool, gelatower_vibrate, (const int64_t* pattern, int count), {
    var list = [];
    for (var i = 0; i < count; ++i) list.push(Number(HEAP32[(pattern >> 2) + 2 * i]));
    return !!navigator.vibrate(list);
});
#endif

}  // namespace

bool BrowserVibrator::available() {
    if (testDevice()) return true;
#ifdef __EMSCRIPTEN__
    return gelatower_can_vibrate();
#else
    return false;
#endif
}

bool BrowserVibrator::vibrate(std::span<const int64_t> pattern) {
    if (const Device& device = testDevice()) return device(pattern);
#ifdef __EMSCRIPTEN__
    // A caller may not have asked available() first, and calling a missing navigator.vibrate would
    // throw in JavaScript.
    if (!gelatower_can_vibrate()) return false;
    return gelatower_vibrate(pattern.data(), static_cast<int>(pattern.size()));
#else
    return false;
#endif
}

void BrowserVibrator::setDevice(Device device) {
    testDevice() = std::move(device);
}

}  // namespace platform
