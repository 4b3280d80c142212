/*
 * Reads a display cut-out's insets through a scripted Java bridge and checks the screen rectangle
 * that remains. A read goes from the API level through the activity, window and views to the
 * cut-out, and gives no area when a link is null, the level is too low or a call fails. A refresh
 * takes the installed bridge and the current screen size and stores the result in Screen, both of
 * which are global state that the last test puts back.
 */
#include "platform/device/AndroidSafeArea.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/device/RecordingAndroidBridge.h"
#include "platform/ui/Screen.h"

namespace {

using platform::AndroidSafeArea;
using platform::JavaValue;
using platform::RecordingAndroidBridge;
using platform::Screen;
using platform::UIRect;

// A phone at API level 29 whose cut-out leaves the given insets (left, top, right, bottom) in pixels.
std::shared_ptr<RecordingAndroidBridge> phone(int left, int top, int right, int bottom, int level = 29) {
    auto bridge = std::make_shared<RecordingAndroidBridge>(level);
    const int insets[] = {left, top, right, bottom};
    const char* methods[] = {"getSafeInsetLeft", "getSafeInsetTop", "getSafeInsetRight",
                             "getSafeInsetBottom"};
    // A target is named after the method that returned it, so these answers belong to the object
    // from getDisplayCutout. Each lambda copies its inset because the array is gone once the
    // bridge is returned.
    for (int i = 0; i < 4; ++i)
        bridge->answer("getDisplayCutout", methods[i],
                       [value = insets[i]](auto) { return JavaValue(value); });
    return bridge;
}

// The rectangle's y counts from the bottom edge, so the bottom inset becomes y and the top one
// only shortens the height: sideways, x = 136, y = 63, width 2340 - 136 = 2204, height 1080 - 63 =
// 1017. Insets of 600 + 600 exceed 1080, so the width stops at 0 instead of going negative.
TEST(AndroidSafeAreaTest, TheCutOutsInsetsGiveTheAreaFromTheBottomAndEveryHandleGoesBack) {
    struct Case {
        const char* name;
        int left, top, right, bottom;
        int width, height;
        UIRect expected;
    };
    const Case cases[] = {
        {"a notch at the top, upright", 0, 136, 0, 0, 1080, 2340, {0, 0, 1080, 2204}},
        {"the notch on the left, sideways", 136, 0, 0, 63, 2340, 1080, {136, 63, 2204, 1017}},
        {"no cut-out in the way", 0, 0, 0, 0, 1080, 1920, {0, 0, 1080, 1920}},
        {"insets larger than the screen", 600, 0, 600, 0, 1080, 1920, {600, 0, 0, 1920}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto bridge = phone(c.left, c.top, c.right, c.bottom);
        const std::optional<UIRect> area = AndroidSafeArea::read(*bridge, c.width, c.height);
        ASSERT_TRUE(area.has_value());
        EXPECT_EQ(*area, c.expected);
        EXPECT_EQ(bridge->liveObjects(), 0);
    }
    // A new bridge, so that the recorded calls are those of a single read.
    auto bridge = phone(0, 136, 0, 0);
    AndroidSafeArea::read(*bridge, 1080, 2340);
    EXPECT_EQ(bridge->calls(),
              (std::vector<std::string>{
                  "findClass(\"android.os.Build$VERSION\")", "android.os.Build$VERSION.SDK_INT",
                  "currentActivity()", "activity.getWindow()", "getWindow.getDecorView()",
                  "getDecorView.getRootWindowInsets()", "getRootWindowInsets.getDisplayCutout()",
                  "getDisplayCutout.getSafeInsetLeft()", "getDisplayCutout.getSafeInsetTop()",
                  "getDisplayCutout.getSafeInsetRight()", "getDisplayCutout.getSafeInsetBottom()"}));
}

TEST(AndroidSafeAreaTest, WithoutACutOutOrInsetsOrOnAnOlderPhoneThereIsNone) {
    auto old = phone(0, 136, 0, 0, 27);
    EXPECT_FALSE(AndroidSafeArea::read(*old, 1080, 2340));
    EXPECT_EQ(old->calls().back(), "android.os.Build$VERSION.SDK_INT");  // asks nothing more

    for (const char* target : {"getDecorView", "getRootWindowInsets"}) {
        SCOPED_TRACE(target);
        auto bridge = phone(0, 136, 0, 0);
        // Pairs each object with the call made on it, so the null stands once for missing insets
        // and once for a missing cut-out.
        const std::string method =
            target == std::string("getDecorView") ? "getRootWindowInsets" : "getDisplayCutout";
        bridge->answer(target, method, [](auto) { return JavaValue(platform::JavaObject{}); });  // null
        EXPECT_FALSE(AndroidSafeArea::read(*bridge, 1080, 2340));
        EXPECT_EQ(bridge->liveObjects(), 0);
    }
}

// The left inset has already been read when the top one fails; no partial area comes out of it,
// and the handles taken so far are still released.
TEST(AndroidSafeAreaTest, AFailingCallIsWarnedAndLeavesTheWholeScreen) {
    auto bridge = phone(0, 136, 0, 0);
    bridge->fail("getDisplayCutout", "getSafeInsetTop", "java.lang.IllegalStateException: detached");
    platform::LogCapture log;
    EXPECT_FALSE(AndroidSafeArea::read(*bridge, 1080, 2340));
    EXPECT_EQ(bridge->liveObjects(), 0);
    EXPECT_EQ(
        log.texts(platform::LogLevel::Warning),
        (std::vector<std::string>{"[AndroidSafeArea::read] java.lang.IllegalStateException: detached: the "
                                  "whole screen is taken as safe"}));
}

TEST(AndroidSafeAreaTest, RefreshSetsTheScreensAreaOnAPhoneAndLeavesADesktopAlone) {
    Screen::resetState();
    Screen::setSafeArea({10, 10, 100, 100});  // what a test or another back-end set
    AndroidSafeArea::refresh();               // no Android runtime: nothing changes
    EXPECT_EQ(Screen::safeArea(), (UIRect{10, 10, 100, 100}));

    auto bridge = phone(0, 136, 0, 0);
    platform::AndroidBridge::install(bridge);
    // The size must be set before the refresh, since the area is worked out from it: 2340 - 136 =
    // 2204.
    Screen::setSize(1080, 2340);
    AndroidSafeArea::refresh();
    EXPECT_EQ(Screen::safeArea(), (UIRect{0, 0, 1080, 2204}));

    bridge->answer("getDecorView", "getRootWindowInsets",
                   [](auto) { return JavaValue(platform::JavaObject{}); });
    AndroidSafeArea::refresh();  // the window lost its insets: the whole screen again
    EXPECT_EQ(Screen::safeArea(), (UIRect{0, 0, 1080, 2340}));
    // The bridge is shared by the whole process; left installed, it would make later tests run as
    // if on a phone.
    platform::AndroidBridge::install(nullptr);
    Screen::resetState();
}

}  // namespace
