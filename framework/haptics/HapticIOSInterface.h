#pragma once
// HapticIOSInterface: the haptic manager's entry point to the iOS haptic plugin (platform/device/
// IOSHapticPlugin.h), each operation forwarding to the plugin function of the same meaning. In an Android
// build they do nothing and hapticIsSupport answers false. On a desktop the plugin is a recording double.

namespace Morv {

class HapticIOSInterface {
  public:
    // _hapticFeedback(type); `type` is a HapticFeedbackType number.
    static void hapticFeedback(int type);
    static bool hapticIsSupport();
    static void hapticEnable();
    static void hapticDisable();
};

}  // namespace Morv
