// Controller rumble without a window: no controller is looked for, and nothing rumbles.

#include "platform/device/ControllerRumble.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using platform::ControllerRumble;

TEST(ControllerRumbleTest, WithoutSdlVideoNoControllerIsOpened) {
    // The rest only holds while SDL video is not running, so the test stops here if something in
    // the process has started it.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_FALSE(ControllerRumble::available());
    EXPECT_FALSE(ControllerRumble::rumble(1.0f, 1.0f, 100));
    // Asking for a rumble must not start the controller subsystem as a side effect.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
}

TEST(ControllerRumbleTest, ATestDeviceTakesTheRumblesAsAsked) {
    float low = -1, high = -1;
    int ms = 0;
    ControllerRumble::setDevice([&](float l, float h, int m) {
        low = l, high = h, ms = m;
        return true;
    });
    EXPECT_TRUE(ControllerRumble::available());
    EXPECT_TRUE(ControllerRumble::rumble(0.25f, 0.5f, 70));
    EXPECT_EQ(low, 0.25f);
    EXPECT_EQ(high, 0.5f);
    EXPECT_EQ(ms, 70);
    // The device captures local variables by reference, so it has to be removed before they go out
    // of scope.
    ControllerRumble::setDevice(nullptr);
    EXPECT_FALSE(ControllerRumble::available());
}

}  // namespace
