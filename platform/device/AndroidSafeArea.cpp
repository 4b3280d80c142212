/*
 * Follows the chain from activity to window, decor view, root insets and cut-out through the
 * bridge, then takes the four insets off the screen size. refresh gives read the current Screen
 * size and stores the rectangle, or resets Screen's area when read returns nothing. Each handle
 * sits in a HeldJavaObject, so an early return or a throwing call still gives back the ones
 * obtained so far.
 */
#include "platform/device/AndroidSafeArea.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/device/HeldJavaObject.h"
#include "platform/ui/Screen.h"

namespace platform {

namespace {

// View.getRootWindowInsets() needs API level 23, WindowInsets.getDisplayCutout() 28.
constexpr int kCutoutApiLevel = 28;

}  // namespace

std::optional<UIRect> AndroidSafeArea::read(AndroidBridge& bridge, int width, int height) {
    try {
        // Comes before the cut-out call, because getDisplayCutout does not exist below this level.
        if (bridge.sdkInt() < kCutoutApiLevel) return std::nullopt;
        const HeldJavaObject activity(bridge, bridge.currentActivity());
        if (!activity) return std::nullopt;
        const HeldJavaObject window(bridge,
                          bridge.call(activity.get(), "getWindow", "()Landroid/view/Window;").asObject());
        if (!window) return std::nullopt;
        const HeldJavaObject view(bridge,
                        bridge.call(window.get(), "getDecorView", "()Landroid/view/View;").asObject());
        if (!view) return std::nullopt;
        const HeldJavaObject insets(
            bridge,
            bridge.call(view.get(), "getRootWindowInsets", "()Landroid/view/WindowInsets;").asObject());
        if (!insets) return std::nullopt;
        const HeldJavaObject cutout(
            bridge,
            bridge.call(insets.get(), "getDisplayCutout", "()Landroid/view/DisplayCutout;").asObject());
        if (!cutout) return std::nullopt;
        auto inset = [&](const char* method) {
            return std::max(0, bridge.call(cutout.get(), method, "()I").asInt());
        };
        const int left = inset("getSafeInsetLeft");
        const int top = inset("getSafeInsetTop");
        const int right = inset("getSafeInsetRight");
        const int bottom = inset("getSafeInsetBottom");
        // On a 1080 x 2400 screen with a top inset of 90 and no others the result is x 0, y 0,
        // width 1080, height 2310. Insets larger than the screen give size 0, not a negative one.
        const float w = static_cast<float>(std::max(0, width - left - right));
        const float h = static_cast<float>(std::max(0, height - top - bottom));
        return UIRect{static_cast<float>(left), static_cast<float>(bottom), w, h};
    } catch (const AndroidBridgeError& error) {
        Log::warning("[AndroidSafeArea::read] {0}: the whole screen is taken as safe", error.what());
        return std::nullopt;
    }
}

void AndroidSafeArea::refresh() {
    AndroidBridge* bridge = AndroidBridge::current();
    if (!bridge) return;
    // Without the reset, an area from before a turn would stay in force.
    if (const std::optional<UIRect> area = read(*bridge, Screen::width(), Screen::height()))
        Screen::setSafeArea(*area);
    else
        Screen::resetSafeArea();
}

}  // namespace platform
