/*
 * Turns the plain number back into a HapticFeedbackType and hands both calls straight to
 * AndroidVibrationEngine's static methods.
 */
#include "framework/haptics/HapticAndroidInterface.h"

#include "framework/haptics/AndroidVibrationEngine.h"

namespace Morv {

void HapticAndroidInterface::hapticFeedback(int type) {
    AndroidVibrationEngine::feedback(static_cast<HapticFeedbackType>(type));
}

bool HapticAndroidInterface::hapticIsSupport() {
    return AndroidVibrationEngine::hasVibrator();
}

}  // namespace Morv
