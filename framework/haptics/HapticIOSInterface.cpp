/*
 * Compiled in two forms: with GELATOWER_ANDROID set no plugin function is called, so that build
 * needs none of them to link; otherwise each call goes straight through, with no state or check
 * here.
 */
#include "framework/haptics/HapticIOSInterface.h"

#include "platform/device/IOSHapticPlugin.h"

namespace Morv {

#if GELATOWER_ANDROID

void HapticIOSInterface::hapticFeedback(int) {}
bool HapticIOSInterface::hapticIsSupport() {
    return false;
}
void HapticIOSInterface::hapticEnable() {}
void HapticIOSInterface::hapticDisable() {}

#else

void HapticIOSInterface::hapticFeedback(int type) {
    _hapticFeedback(type);
}
bool HapticIOSInterface::hapticIsSupport() {
    return _hapticIsSupport();
}
void HapticIOSInterface::hapticEnable() {
    _hapticEnable();
}
void HapticIOSInterface::hapticDisable() {
    _hapticDisable();
}

#endif

}  // namespace Morv
