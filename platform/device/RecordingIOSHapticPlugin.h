#pragma once
// RecordingIOSHapticPlugin: what the iOS haptic plugin's four C functions (IOSHapticPlugin.h) do on a
// desktop and in tests: each call is written down as "_hapticFeedback(7)", "_hapticIsSupport()",
// "_hapticEnable()" or "_hapticDisable()", and _hapticIsSupport answers the chosen support (default true).
// Not part of Android or iOS builds.

#include <string>
#include <vector>

#include "platform/core/DeviceTarget.h"

#if !GELATOWER_ANDROID && !GELATOWER_IOS

namespace platform {

class RecordingIOSHapticPlugin {
  public:
    static const std::vector<std::string>& calls();
    static void setSupported(bool supported);
    // No calls, supported.
    static void reset();
};

}  // namespace platform

#endif
