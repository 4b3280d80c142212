/*
 * Logs the plugin's C calls in one process-wide record, shared because free functions have no
 * object to hold it; tests read, configure and clear it through the class.
 */
#include "platform/device/RecordingIOSHapticPlugin.h"

#if !GELATOWER_ANDROID && !GELATOWER_IOS

#include "platform/device/IOSHapticPlugin.h"

namespace platform {

namespace {

struct Record {
    std::vector<std::string> calls;
    bool supported = true;
};

Record& record() {
    static Record r;
    return r;
}

}  // namespace

// The reference shows the live list: later plugin calls extend it and reset empties it, so copy it
// to keep a snapshot.
const std::vector<std::string>& RecordingIOSHapticPlugin::calls() {
    return record().calls;
}

void RecordingIOSHapticPlugin::setSupported(bool supported) {
    record().supported = supported;
}

void RecordingIOSHapticPlugin::reset() {
    record() = Record{};
}

}  // namespace platform

extern "C" {

void _hapticFeedback(int type) {
    platform::record().calls.push_back("_hapticFeedback(" + std::to_string(type) + ")");
}

bool _hapticIsSupport() {
    platform::record().calls.push_back("_hapticIsSupport()");
    return platform::record().supported;
}

void _hapticEnable() {
    platform::record().calls.push_back("_hapticEnable()");
}

void _hapticDisable() {
    platform::record().calls.push_back("_hapticDisable()");
}
}

#endif
