#pragma once
// ControllerRumble: shakes the first connected game controller through SDL's controller rumble, the
// desktop's way to feel haptic feedback. Controllers are looked for only while SDL's video is running
// (a window, or the hidden one of a headless screenshot), so plain headless runs and tests never open
// SDL's controller subsystem; a controller plugged in later is found on the next rumble.

#include <functional>

namespace platform {

class ControllerRumble {
  public:
    // Rumbles the low-frequency (heavy) motor at `lowStrength` and the high-frequency motor at
    // `highStrength`, each 0 to 1 (clamped), for `milliseconds`; a new rumble replaces a running one.
    // False, doing nothing, when no controller that can rumble is connected.
    static bool rumble(float lowStrength, float highStrength, int milliseconds);
    // Whether a controller that can rumble is connected.
    static bool available();

    // Replaces the controller with `device` (tests); nullptr puts the real one back. `device` answers as
    // rumble does.
    using Device = std::function<bool(float lowStrength, float highStrength, int milliseconds)>;
    static void setDevice(Device device);
};

}  // namespace platform
