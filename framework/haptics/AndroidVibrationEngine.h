#pragma once
// AndroidVibrationEngine: plays haptic feedback on the Android system vibrator, through the engine's
// bridge to the Android runtime (platform::AndroidBridge). By the device's API level it uses predefined
// system effects (29 and above), amplitude-controlled one-shots and wave forms (26 and above), the old
// on/off pattern call (21 to 25) or a plain 20 ms vibration (below 21); each step down logs, at info
// level, which call the device lacks.
//
// Set-up happens once, on first use: the activity's "vibrator" system service, Build.VERSION.SDK_INT and,
// from API level 26, the class android.os.VibrationEffect. When there is no Android runtime, no vibrator
// service, or a call into the runtime fails (a Java exception), one warning is logged and haptics stay off
// for the rest of the run; nothing is thrown to the caller.
//
// Wave forms, one-shots and patterns are checked before they reach the device, which would throw on them:
// lengths in milliseconds must not be negative (a one-shot's must be positive) and at least one segment
// must last; amplitudes are 0 (off) to 255 or -1 (the device's default strength); a wave form's timings
// and amplitudes have the same length; a repeat index is -1 (play once) or within the list. A request
// that breaks a rule is logged as an error and dropped.
//
// Main thread only. The state is the process's; reset() starts over (tests, a new bridge).

#include <cstdint>
#include <span>
#include <vector>

#include "framework/haptics/HapticFeedbackType.h"

namespace Morv {

class AndroidVibrationEngine {
  public:
    // Where the wave-form-to-pattern conversion stands: no segment yet, in an off run, in an on run.
    enum class ConvertingOperation : int32_t { None = 0, Delay = 1, Duration = 2 };

    // Length of every fallback vibration, milliseconds.
    static constexpr int64_t DEFAULT_MILLISECONDS = 20;

    // What a feedback kind plays: nothing, a predefined effect (VibrationEffectID) or a wave form.
    struct FeedbackEffect {
        enum class Kind { Nothing, Predefined, Waveform };
        Kind kind = Kind::Nothing;
        int effectId = 0;                      // Predefined
        std::span<const int64_t> timings;      // Waveform, milliseconds
        std::span<const int32_t> amplitudes;   // Waveform, 0 (off) to 255
    };
    // Light, Medium, Heavy and Selection are predefined effects (double click, tick, heavy click, click),
    // Success, Warning and Error wave forms; Soft, Rigid and numbers outside the kinds play nothing. The
    // web page's back-end plays the same table (WebHapticBackend).
    static FeedbackEffect feedbackEffect(HapticFeedbackType type);

    // Plays feedbackEffect(type).
    static void feedback(HapticFeedbackType type);

    // A predefined system effect (VibrationEffectID); below API level 29 a 20 ms one-shot at
    // amplitudeMapper(effectId).
    static void createPredefined(int effectId);
    // One vibration of `milliseconds` at `amplitude` (1 to 255, or -1); below 26 the old vibrate(ms).
    static void createOneShot(int64_t milliseconds, int amplitude);
    // Segments of `timings` milliseconds at `amplitudes` (0 = off); `repeat` is the index to loop from,
    // or -1 to play once. API 21 to 25: the converted pattern, once; below 21: a 20 ms vibration.
    static void createWaveform(std::span<const int64_t> timings, std::span<const int32_t> amplitudes,
                               int repeat);
    // Alternating off and on segments, starting with off; the same fallbacks.
    static void createWaveform(std::span<const int64_t> timings, int repeat);
    // The old vibrator calls: one vibration, or an off/on pattern (repeat -1: once).
    static void vibrate(int64_t milliseconds);
    static void vibrate(std::span<const int64_t> pattern, int repeat);
    // Stops any vibration.
    static void Cancel();
    // Gives the vibrator service back; nothing vibrates, and nothing looks it up, after that.
    static void Dispose();

    static constexpr bool isAndroid() { return true; }
    // False below API level 11, when haptics are off, or when the device says it has no vibrator.
    static bool hasVibrator();

    // The one-shot strength that stands in for a predefined effect: click 15, double click 50, tick 150,
    // 3 and 4 30, heavy click 250, anything else 30.
    static int amplitudeMapper(int effectId);

    // The old pattern format (off, on, off, on, ... milliseconds) for a wave form: consecutive segments of
    // the same state merge, the first entry is 0 when the wave form starts on, and a trailing off run is
    // dropped. Amplitude 0 is off; any other (-1, the default strength, included) is on. `timings` and
    // `amplitudes` must have the same length (std::invalid_argument otherwise).
    static std::vector<int64_t> remapWaveFormToPattern(std::span<const int64_t> timings,
                                                       std::span<const int32_t> amplitudes);

    // The API level read at set-up (0 before it, or without a runtime).
    static int androidAPILevel();
    // True until a failure has switched haptics off for the run.
    static bool isWorking();
    // Forgets every looked-up object (given back to the bridge if it is still there) and the switch-off,
    // so that the next use sets up again with the bridge installed then.
    static void reset();
};

}  // namespace Morv
