#pragma once
// AndroidHapticBackend: the haptic back-end of Android builds, through HapticAndroidInterface. The system
// vibrator needs no preparing, so enable and disable do nothing.

#include "framework/haptics/HapticBackend.h"

namespace Morv {

class AndroidHapticBackend final : public HapticBackend {
  public:
    void hapticFeedback(HapticFeedbackType type) override;
    bool hapticIsSupport() override;
    void hapticEnable() override {}
    void hapticDisable() override {}
};

}  // namespace Morv
