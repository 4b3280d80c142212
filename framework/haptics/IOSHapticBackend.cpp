/*
 * Passes each back-end operation on to HapticIOSInterface, turning the feedback kind into its
 * plain number on the way. No state is kept here.
 */
#include "framework/haptics/IOSHapticBackend.h"

#include "framework/haptics/HapticIOSInterface.h"

namespace Morv {

void IOSHapticBackend::hapticFeedback(HapticFeedbackType type) {
    HapticIOSInterface::hapticFeedback(static_cast<int>(type));
}

bool IOSHapticBackend::hapticIsSupport() {
    return HapticIOSInterface::hapticIsSupport();
}

void IOSHapticBackend::hapticEnable() {
    HapticIOSInterface::hapticEnable();
}

void IOSHapticBackend::hapticDisable() {
    HapticIOSInterface::hapticDisable();
}

}  // namespace Morv
