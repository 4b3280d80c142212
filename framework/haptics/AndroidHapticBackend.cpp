/*
 * Forwards feedback requests and the support question to HapticAndroidInterface, passing the
 * feedback kind as its plain enumerator number.
 */
#include "framework/haptics/AndroidHapticBackend.h"

#include "framework/haptics/HapticAndroidInterface.h"

namespace Morv {

void AndroidHapticBackend::hapticFeedback(HapticFeedbackType type) {
    HapticAndroidInterface::hapticFeedback(static_cast<int>(type));
}

bool AndroidHapticBackend::hapticIsSupport() {
    return HapticAndroidInterface::hapticIsSupport();
}

}  // namespace Morv
