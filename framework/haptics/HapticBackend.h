#pragma once
// HapticBackend: the device side of haptic feedback, one per platform. The haptic manager hands every
// feedback it lets through to its back-end. SilentHapticBackend plays nothing and reports no support.

#include <memory>

#include "framework/haptics/HapticFeedbackType.h"

namespace Morv {

class HapticBackend {
  public:
    virtual ~HapticBackend() = default;
    virtual void hapticFeedback(HapticFeedbackType type) = 0;
    virtual bool hapticIsSupport() = 0;
    virtual void hapticEnable() = 0;
    virtual void hapticDisable() = 0;

    // The back-end of this build: AndroidHapticBackend on Android, IOSHapticBackend on iOS,
    // WebHapticBackend on the web page, and RumbleHapticBackend (a game controller, when one is
    // connected) elsewhere.
    static std::shared_ptr<HapticBackend> platformDefault();
};

class SilentHapticBackend final : public HapticBackend {
  public:
    void hapticFeedback(HapticFeedbackType) override {}
    bool hapticIsSupport() override { return false; }
    void hapticEnable() override {}
    void hapticDisable() override {}
};

}  // namespace Morv
