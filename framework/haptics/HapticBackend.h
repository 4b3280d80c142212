#pragma once
// HapticBackend: the device side of haptic feedback, one per platform. The haptic manager hands every
// feedback it lets through to its back-end. SilentHapticBackend, the desktop default, plays nothing and
// reports no support.

#include "framework/haptics/HapticFeedbackType.h"

namespace Morv {

class HapticBackend {
  public:
    virtual ~HapticBackend() = default;
    virtual void hapticFeedback(HapticFeedbackType type) = 0;
    virtual bool hapticIsSupport() = 0;
    virtual void hapticEnable() = 0;
    virtual void hapticDisable() = 0;
};

class SilentHapticBackend final : public HapticBackend {
  public:
    void hapticFeedback(HapticFeedbackType) override {}
    bool hapticIsSupport() override { return false; }
    void hapticEnable() override {}
    void hapticDisable() override {}
};

}  // namespace Morv
