#pragma once
// HapticAndroidInterface: the haptic manager's entry point to the Android back-end (AndroidVibrationEngine).

namespace Morv {

class HapticAndroidInterface {
  public:
    // AndroidVibrationEngine::feedback of the kind numbered `type` (HapticFeedbackType); other numbers play
    // nothing.
    static void hapticFeedback(int type);
    // AndroidVibrationEngine::hasVibrator.
    static bool hapticIsSupport();
};

}  // namespace Morv
