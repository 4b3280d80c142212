#pragma once
// BrowserVibrator: the phone's vibrator as a web page reaches it, navigator.vibrate. A pattern is a list of
// milliseconds that starts with a vibration and alternates with pauses (vibrate, pause, vibrate, ...); a new
// pattern replaces the one playing and an empty one stops it.
//
// Only the web build has a page: elsewhere there is no vibrator (available() false, vibrate() does
// nothing) unless a test puts a device in (setDevice). Browsers without the call (desktop Safari, Firefox
// since it dropped it) answer false too, and nothing is called.

#include <cstdint>
#include <functional>
#include <span>

namespace platform {

class BrowserVibrator {
  public:
    // Whether the page offers navigator.vibrate (or a test's device is in).
    static bool available();
    // Plays `pattern`; false when there is no vibrator or the browser refused the pattern (a page the
    // user has not touched yet, for one).
    static bool vibrate(std::span<const int64_t> pattern);

    // Replaces the page's vibrator with `device` (tests); nullptr puts the page's back. `device` answers
    // as vibrate does.
    using Device = std::function<bool(std::span<const int64_t> pattern)>;
    static void setDevice(Device device);
};

}  // namespace platform
