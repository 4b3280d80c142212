// The iOS haptic plugin: the four C functions of IOSHapticPlugin.h over UIKit's feedback generators.
// Built into the Xcode project only (see docs/phones.md); the desktop build never compiles this file.
//
// Kinds 0 to 4 are impacts (light, medium, heavy, soft, rigid; soft and rigid need iOS 13, older systems
// play light and heavy instead), 5 to 7 notifications (success, warning, error), 8 a selection change.
// The generators are made by _hapticEnable, or on the first feedback, and kept until _hapticDisable.
// Main thread only, as UIKit requires.

#import <CoreHaptics/CoreHaptics.h>
#import <UIKit/UIKit.h>

#include "platform/device/IOSHapticPlugin.h"

namespace {

UIImpactFeedbackGenerator* impacts[5];
UINotificationFeedbackGenerator* notifications;
UISelectionFeedbackGenerator* selection;

UIImpactFeedbackStyle impactStyle(int kind) {
    switch (kind) {
        case 0: return UIImpactFeedbackStyleLight;
        case 1: return UIImpactFeedbackStyleMedium;
        case 2: return UIImpactFeedbackStyleHeavy;
        case 3:
            if (@available(iOS 13.0, *)) return UIImpactFeedbackStyleSoft;
            return UIImpactFeedbackStyleLight;
        default:
            if (@available(iOS 13.0, *)) return UIImpactFeedbackStyleRigid;
            return UIImpactFeedbackStyleHeavy;
    }
}

void prepare() {
    for (int kind = 0; kind < 5; ++kind) {
        if (!impacts[kind]) impacts[kind] = [[UIImpactFeedbackGenerator alloc] initWithStyle:impactStyle(kind)];
        [impacts[kind] prepare];
    }
    if (!notifications) notifications = [[UINotificationFeedbackGenerator alloc] init];
    [notifications prepare];
    if (!selection) selection = [[UISelectionFeedbackGenerator alloc] init];
    [selection prepare];
}

}  // namespace

extern "C" {

void _hapticFeedback(int type) {
    if (type < 0 || type > 8) return;
    if (!selection) prepare();
    if (type <= 4) {
        [impacts[type] impactOccurred];
    } else if (type == 5) {
        [notifications notificationOccurred:UINotificationFeedbackTypeSuccess];
    } else if (type == 6) {
        [notifications notificationOccurred:UINotificationFeedbackTypeWarning];
    } else if (type == 7) {
        [notifications notificationOccurred:UINotificationFeedbackTypeError];
    } else {
        [selection selectionChanged];
    }
}

bool _hapticIsSupport() {
    if (@available(iOS 13.0, *)) return CHHapticEngine.capabilitiesForHardware.supportsHaptics;
    return false;
}

void _hapticEnable() { prepare(); }

void _hapticDisable() {
    for (int kind = 0; kind < 5; ++kind) impacts[kind] = nil;
    notifications = nil;
    selection = nil;
}
}
