#pragma once
// WebHapticBackend: the haptic back-end of the web page, on the browser's vibrator
// (platform::BrowserVibrator, navigator.vibrate). A browser vibrates on and off with no strength, which is
// what an Android phone without amplitude control offers too, so each kind plays what the Android engine
// plays there (AndroidVibrationEngine::feedbackEffect, one table for both):
//
//   predefined effect (Light, Medium, Heavy, Selection)   one 20 ms vibration (DEFAULT_MILLISECONDS)
//   wave form (Success, Warning, Error)                    the engine's old off/on pattern
//                                                          (remapWaveFormToPattern), which opens with a
//                                                          wait where the browser's opens with a
//                                                          vibration: a first wait of 0 is dropped, any
//                                                          other gets a 0 ms vibration in front
//   nothing (Soft, Rigid)                                  no call
//
// So Error, [25, 75, 25, 75, 25, 75, 25] ms at [50, 0, 50, 0, 50, 0, 250] (old pattern [0, 25, 75, 25, 75,
// 25, 75, 25]), vibrates [25, 75, 25, 75, 25, 75, 25]. Without the browser's call, support is false and feedback does nothing. disable() stops a
// vibration that plays and keeps the back-end silent until enable(); it starts enabled.

#include <cstdint>
#include <vector>

#include "framework/haptics/HapticBackend.h"

namespace Morv {

class WebHapticBackend final : public HapticBackend {
  public:
    // The browser's pattern for `type` (vibrate, pause, vibrate, ... milliseconds); empty for none.
    static std::vector<int64_t> patternFor(HapticFeedbackType type);

    void hapticFeedback(HapticFeedbackType type) override;
    // Whether the browser offers navigator.vibrate.
    bool hapticIsSupport() override;
    void hapticEnable() override { _enabled = true; }
    void hapticDisable() override;

  private:
    bool _enabled = true;
};

}  // namespace Morv
