// The recording stand-in for the iOS plugin writes each call down and answers the chosen support.

#include "platform/device/RecordingIOSHapticPlugin.h"

#include <gtest/gtest.h>

#include "platform/device/IOSHapticPlugin.h"

namespace {

using platform::RecordingIOSHapticPlugin;

TEST(RecordingIOSHapticPluginTest, WritesCallsDownAndAnswersTheChosenSupport) {
    _hapticFeedback(0);
    _hapticFeedback(8);
    EXPECT_TRUE(_hapticIsSupport());
    RecordingIOSHapticPlugin::setSupported(false);
    EXPECT_FALSE(_hapticIsSupport());
    EXPECT_EQ(RecordingIOSHapticPlugin::calls(),
              (std::vector<std::string>{"_hapticFeedback(0)", "_hapticFeedback(8)", "_hapticIsSupport()",
                                        "_hapticIsSupport()"}));
    RecordingIOSHapticPlugin::reset();
    EXPECT_TRUE(RecordingIOSHapticPlugin::calls().empty());
    EXPECT_TRUE(_hapticIsSupport());
}

}  // namespace
