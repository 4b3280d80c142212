#pragma once
// The iOS native haptic plugin: four C functions. `type` is a haptic feedback kind's number, 0 to 8 (impact
// light, medium, heavy, soft and rigid; notification success, warning and error; selection).
//
//   _hapticFeedback(type)   plays the kind; other numbers play nothing
//   _hapticIsSupport()      whether the device has a haptic engine
//   _hapticEnable()         prepares the system feedback generators (lower latency on the next feedback)
//   _hapticDisable()        releases them
//
// On iOS the plugin (ios/HapticPlugin.mm, built into the Xcode project) defines them. On desktops and in
// tests RecordingIOSHapticPlugin.cpp defines them as a recording double. Android builds have neither and
// must not call them.

#include "platform/core/DeviceTarget.h"

#if !GELATOWER_ANDROID
extern "C" {
void _hapticFeedback(int type);
bool _hapticIsSupport();
void _hapticEnable();
void _hapticDisable();
}
#endif
