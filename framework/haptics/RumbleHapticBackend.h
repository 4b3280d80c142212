#pragma once
// RumbleHapticBackend: the desktop's haptic back-end. Each feedback kind becomes one rumble of a game
// controller (platform::ControllerRumble); with no controller connected, feedback does nothing.
//
// The strengths follow the phones' amplitudes (light 50, medium 150, heavy 250 of 255) and the lengths are
// longer than a phone's 20 ms taps, which a controller's motors cannot spin up for:
//
//   kind        low motor  high motor  ms       kind        low motor  high motor  ms
//   Light       0          0.2         40       Success     0.2        0.2         80
//   Medium      0.3        0.6         50       Warning     0.6        0.6         100
//   Heavy       1          0.5         70       Error       1          1           140
//   Soft        0.35       0           60       Selection   0          0.1         30
//   Rigid       0          0.8         30

#include "framework/haptics/HapticBackend.h"

namespace Morv {

class RumbleHapticBackend final : public HapticBackend {
  public:
    struct Rumble {
        float low = 0.0f;   // 0..1
        float high = 0.0f;  // 0..1
        int milliseconds = 0;
        bool operator==(const Rumble&) const = default;
    };
    // The rumble of `type` (all zero for a number outside the kinds).
    static Rumble rumbleFor(HapticFeedbackType type);

    void hapticFeedback(HapticFeedbackType type) override;
    // Whether a controller that can rumble is connected.
    bool hapticIsSupport() override;
    void hapticEnable() override {}
    void hapticDisable() override {}
};

}  // namespace Morv
