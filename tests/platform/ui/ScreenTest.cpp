/*
 * Checks the static screen state: size, orientation, safe area and the notice sent when the layout
 * changes. The tests set sizes in pixels and read the values back at once. An explicit safe area
 * and the default one, which follows the size, are told apart by changing the size afterwards.
 */
#include "platform/ui/Screen.h"

#include <gtest/gtest.h>

#include "UITest.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

using ScreenTest = UITest;

TEST_F(ScreenTest, DefaultsToThePortraitWindowWithTheWholeScreenSafe) {
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::safeArea(), (UIRect{0, 0, 540, 960}));
}

TEST_F(ScreenTest, OrientationFollowsTheSize) {
    Screen::setSize(1280, 720);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Landscape);
    // A square counts as portrait: landscape needs a width greater than the height.
    Screen::setSize(800, 800);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::safeArea(), (UIRect{0, 0, 800, 800}));  // the whole screen follows the size
}

TEST_F(ScreenTest, ASetSafeAreaStaysUntilReset) {
    Screen::setSize(1125, 2436);
    Screen::setSafeArea({0, 102, 1125, 2202});
    // Changes the height by a single pixel. The set area must not be adjusted to it, while after
    // the reset the area covers all 2437 rows.
    Screen::setSize(1125, 2437);
    EXPECT_EQ(Screen::safeArea(), (UIRect{0, 102, 1125, 2202}));
    Screen::resetSafeArea();
    EXPECT_EQ(Screen::safeArea(), (UIRect{0, 0, 1125, 2437}));
}

TEST_F(ScreenTest, ListenersHearEveryLayoutChangeButNotARepeatedSize) {
    int heard = 0;
    // The scoped connection unsubscribes when the test ends. The listener refers to a local
    // variable and must not be called after that.
    ScopedConnection listening = Screen::layoutChanged().subscribe([&] { ++heard; });
    const int version = Screen::layoutVersion();
    Screen::setSize(720, 1280);
    Screen::setSize(720, 1280);
    Screen::setSafeArea({0, 0, 720, 1200});
    Screen::forceLayoutRebuild();
    // One each for the first size, the safe area and the forced rebuild. The repeated size is
    // silent, and the version number moves in step with the notices.
    EXPECT_EQ(heard, 3);
    EXPECT_EQ(Screen::layoutVersion(), version + 3);
}

TEST_F(ScreenTest, RefusesEmptySizesWithAWarning) {
    LogCapture log;
    Screen::setSize(0, 960);
    Screen::setSize(540, -1);
    EXPECT_EQ(log.texts(),
              (std::vector<std::string>{"[Screen::setSize] Ignored a screen size of 0 x 960 pixels",
                                        "[Screen::setSize] Ignored a screen size of 540 x -1 pixels"}));
    // A refused size changes neither side, even when the other one was valid.
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
}

}  // namespace
}  // namespace platform
