#pragma once
// IOSHapticBackend: the haptic back-end of iOS builds, each operation through HapticIOSInterface.

#include "framework/haptics/HapticBackend.h"

namespace Morv {

class IOSHapticBackend final : public HapticBackend {
  public:
    void hapticFeedback(HapticFeedbackType type) override;
    bool hapticIsSupport() override;
    void hapticEnable() override;
    void hapticDisable() override;
};

}  // namespace Morv
