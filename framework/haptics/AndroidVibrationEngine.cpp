// AndroidVibrationEngine, in sections:
//   State and the switch-off   the process's state, switchOff, ready, guarded, play
//   Set-up                     initialize
//   Checks of requests         refusedDurations, refusedRepeat, refusedWaveform
//   Operations                 feedbackEffect, feedback, createPredefined ... Dispose, hasVibrator, reset
//   Conversion                 amplitudeMapper, remapWaveFormToPattern

#include "framework/haptics/AndroidVibrationEngine.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "framework/haptics/AmplitudeValues.h"
#include "framework/haptics/VibrationEffectID.h"
#include "platform/core/Log.h"
#include "platform/device/AndroidBridge.h"

namespace Morv {

using platform::AndroidBridge;
using platform::AndroidBridgeError;
using platform::JavaObject;
using platform::JavaValue;
using platform::Log;

namespace {

constexpr const char* kEffectClass = "android.os.VibrationEffect";
// Starts with the closing parenthesis, so that a factory call only puts its parameter list in
// front: "(I" gives "(I)Landroid/os/VibrationEffect;", a method taking an int and returning an
// effect.
constexpr const char* kEffectResult = ")Landroid/os/VibrationEffect;";
constexpr const char* kVibrateEffect = "(Landroid/os/VibrationEffect;)V";

// ---- State and the switch-off -------------------------------------------------------------------

struct State {
    // Shared ownership keeps the bridge alive for as long as handles it gave out are stored here.
    std::shared_ptr<AndroidBridge> bridge;
    // Empty before set-up, after a failure and after Dispose; ready() takes an empty handle to
    // mean that nothing can be played.
    JavaObject vibrator;
    // Looked up from API level 26 only and empty below it, so code that uses it must test the
    // level first.
    JavaObject vibrationEffectClass;
    // Stays 0 until set-up has obtained the vibrator, so an operation must call ready() before it
    // compares levels.
    int androidAPILevel = 0;
    // Says that set-up has been tried, not that it worked.
    bool initialized = false;
    bool off = false;  // a failure switched haptics off for the run
};

State& state() {
    static State s;
    return s;
}

// The fields are cleared only after both releases have returned. If one throws, the clearing is
// skipped, and the caller has to empty or replace the handles itself.
void releaseAll(State& s) {
    if (s.bridge) {
        s.bridge->release(s.vibrator);
        s.bridge->release(s.vibrationEffectClass);
    }
    s.vibrator = {};
    s.vibrationEffectClass = {};
}

void switchOff(const char* operation, const std::string& reason) {
    State& s = state();
    Log::warning("[AndroidVibrationEngine::{0}] {1}: haptics are off for this run.", operation, reason);
    // Set before the release below, so haptics are off even if giving the handles back fails as
    // well.
    s.off = true;
    try {
        releaseAll(s);
    } catch (const AndroidBridgeError&) {
        // The runtime is failing already; the handles go with it.
    }
    // Repeated here because an exception out of releaseAll skips its own clearing.
    s.vibrator = {};
    s.vibrationEffectClass = {};
}

// Declared ahead because ready() starts the set-up, while the set-up itself needs switchOff from
// above.
void initialize();

// Set up, not switched off and not disposed.
bool ready() {
    State& s = state();
    if (!s.initialized) initialize();
    // The two tests cover different endings: a failure sets the flag, while Dispose only empties
    // the vibrator handle and leaves the flag as it was.
    return !s.off && s.vibrator;
}

// A call into the runtime; a failure inside it switches haptics off.
template <typename Action>
void guarded(const char* operation, Action&& action) {
    // Tested again even where the operation has already called ready(), because vibrate and Cancel
    // rely on this test alone. Once it passes, the bridge is not null, since the vibrator handle
    // came from it.
    if (!ready()) return;
    try {
        action(*state().bridge);
    } catch (const AndroidBridgeError& failure) {
        // The failure ends here: the caller gets no exception and no result, and later requests
        // stop at ready().
        switchOff(operation, std::string("The Android runtime failed (") + failure.what() + ")");
    }
}

// Plays an effect object on the vibrator and gives it back.
void play(AndroidBridge& bridge, JavaObject effect) {
    // The destructor runs both when the vibrate call returns and when it throws, so the effect
    // handle goes back to the bridge either way, before guarded sees the failure.
    struct Give {
        AndroidBridge& bridge;
        JavaObject object;
        ~Give() { bridge.release(object); }
    } give{bridge, effect};
    bridge.call(state().vibrator, "vibrate", kVibrateEffect, {effect});
}

// ---- Set-up ---------------------------------------------------------------------------------------

void initialize() {
    State& s = state();
    // Set before the first lookup, so a failed set-up is not tried again, with another warning, on
    // each later request.
    s.initialized = true;
    s.bridge = AndroidBridge::shared();
    if (!s.bridge) {
        switchOff("initialize", "No Android runtime");
        return;
    }
    AndroidBridge& bridge = *s.bridge;
    try {
        const JavaObject activity = bridge.currentActivity();
        if (!activity) {
            switchOff("initialize", "No current activity");
            return;
        }
        JavaValue service;
        // The activity handle is needed for this one call. The inner catch gives it back and
        // rethrows, so the outer handler still switches haptics off; the normal path gives it back
        // just below.
        try {
            service = bridge.call(activity, "getSystemService", "(Ljava/lang/String;)Ljava/lang/Object;",
                                  {"vibrator"});
        } catch (...) {
            bridge.release(activity);
            throw;
        }
        bridge.release(activity);
        // From here the handle belongs to the state, so a later failure in this method releases it
        // through switchOff.
        s.vibrator = service.asObject();
        if (!s.vibrator) {
            switchOff("initialize", "No vibrator service");
            return;
        }
        s.androidAPILevel = bridge.sdkInt();
        // VibrationEffect exists from API level 26. Below that the class stays empty and the
        // operations use the old vibrate calls.
        if (s.androidAPILevel >= 26) {
            s.vibrationEffectClass = bridge.findClass(kEffectClass);
            // A missing class turns everything off, including the old vibrate calls, which do not
            // use it.
            if (!s.vibrationEffectClass)
                switchOff("initialize", "No class android.os.VibrationEffect at API level " +
                                            std::to_string(s.androidAPILevel));
        }
    } catch (const AndroidBridgeError& failure) {
        switchOff("initialize", std::string("The Android runtime failed (") + failure.what() + ")");
    }
}

// ---- Checks of requests -----------------------------------------------------------------------------

// A negative length anywhere, or none longer than 0 ms: logged, true.
bool refusedDurations(const char* operation, std::span<const int64_t> timings, const char* what) {
    // Goes through the whole list before anything is accepted, so a negative length is found even
    // after a positive one: {20, -5} is refused at index 1.
    for (size_t i = 0; i < timings.size(); ++i) {
        if (timings[i] < 0) {
            Log::error(
                "[AndroidVibrationEngine::{0}] Negative duration {1} ms at index {2}; the {3} is refused.",
                operation, timings[i], i, what);
            return true;
        }
    }
    // One positive length is enough, so {0, 20} passes. {0, 0} and an empty list both fall through
    // to the refusal.
    for (int64_t t : timings)
        if (t > 0) return false;
    Log::error("[AndroidVibrationEngine::{0}] No segment lasts longer than 0 ms; the {1} is refused.",
               operation, what);
    return true;
}

bool refusedRepeat(const char* operation, int repeat, size_t length, const char* what) {
    // Both sides are compared as signed numbers; against the unsigned length, -1 would turn into a
    // huge value and be refused. With three segments, -1, 0, 1 and 2 pass and 3 does not.
    if (repeat >= -1 && static_cast<int64_t>(repeat) < static_cast<int64_t>(length)) return false;
    Log::error("[AndroidVibrationEngine::{0}] Repeat index {1} is outside -1 to {2}; the {3} is refused.",
               operation, repeat, static_cast<int64_t>(length) - 1, what);
    return true;
}

// Accepts 0, which is a silent segment in a wave form; createOneShot rules it out separately.
bool validAmplitude(int amplitude) {
    return amplitude == static_cast<int>(VibrationEffectID::DefaultAmplitude) ||
           (amplitude >= 0 && amplitude <= 255);
}

// Checks equal lengths first, then durations, amplitudes and the repeat index, and stops at the
// first broken rule, so one bad request logs one error.
bool refusedWaveform(std::span<const int64_t> timings, std::span<const int32_t> amplitudes, int repeat) {
    constexpr const char* op = "createWaveform";
    if (timings.size() != amplitudes.size()) {
        Log::error(
            "[AndroidVibrationEngine::createWaveform] Timings and amplitudes differ in length ({0} and "
            "{1}); the wave form is refused.",
            timings.size(), amplitudes.size());
        return true;
    }
    if (refusedDurations(op, timings, "wave form")) return true;
    for (size_t i = 0; i < amplitudes.size(); ++i) {
        if (!validAmplitude(amplitudes[i])) {
            Log::error(
                "[AndroidVibrationEngine::createWaveform] Amplitude {0} at index {1} is outside 0 to 255 (or "
                "-1 for the default); the wave form is refused.",
                amplitudes[i], i);
            return true;
        }
    }
    return refusedRepeat(op, repeat, timings.size(), "wave form");
}

// Copies the caller's span into a vector, the form in which a list of longs is handed to the
// bridge.
JavaValue longs(std::span<const int64_t> values) {
    return JavaValue(std::vector<int64_t>(values.begin(), values.end()));
}

}  // namespace

// ---- Operations -------------------------------------------------------------------------------------

AndroidVibrationEngine::FeedbackEffect AndroidVibrationEngine::feedbackEffect(HapticFeedbackType type) {
    // The tables are static because the returned effect holds only spans into them, which must
    // stay valid after this method returns. Each pairs a length with a strength: success is 25 ms
    // on, 125 ms off and 25 ms on, 175 ms in all.
    static constexpr int64_t kSuccessTimings[] = {25, 125, 25};
    static constexpr int32_t kSuccessAmplitudes[] = {50, 0, 50};
    static constexpr int64_t kWarningTimings[] = {25, 200, 25};
    static constexpr int32_t kWarningAmplitudes[] = {50, 0, 150};
    // Three equal pulses and a stronger last one, with 75 ms gaps: four times 25 plus three times
    // 75 makes 325 ms.
    static constexpr int64_t kErrorTimings[] = {25, 75, 25, 75, 25, 75, 25};
    static constexpr int32_t kErrorAmplitudes[] = {50, 0, 50, 0, 50, 0, 250};
    using Kind = FeedbackEffect::Kind;
    auto predefined = [](VibrationEffectID id) {
        return FeedbackEffect{Kind::Predefined, static_cast<int>(id), {}, {}};
    };
    auto waveform = [](std::span<const int64_t> timings, std::span<const int32_t> amplitudes) {
        return FeedbackEffect{Kind::Waveform, 0, timings, amplitudes};
    };
    switch (type) {
        case HapticFeedbackType::FeedbackLight:
            return predefined(VibrationEffectID::EffectDoubleClick);
        case HapticFeedbackType::FeedbackMedium:
            return predefined(VibrationEffectID::EffectTick);
        case HapticFeedbackType::FeedbackHeavy:
            return predefined(VibrationEffectID::EffectHeavyClick);
        case HapticFeedbackType::FeedbackSoft:
        case HapticFeedbackType::FeedbackRigid:
            return {};
        case HapticFeedbackType::FeedbackSuccess:
            return waveform(kSuccessTimings, kSuccessAmplitudes);
        case HapticFeedbackType::FeedbackWarning:
            return waveform(kWarningTimings, kWarningAmplitudes);
        case HapticFeedbackType::FeedbackError:
            return waveform(kErrorTimings, kErrorAmplitudes);
        case HapticFeedbackType::FeedbackSelection:
            return predefined(VibrationEffectID::EffectClick);
    }
    // Reached by numbers that match no case, such as an int cast to the enum; the default effect
    // has the kind Nothing.
    return {};
}

void AndroidVibrationEngine::feedback(HapticFeedbackType type) {
    const FeedbackEffect effect = feedbackEffect(type);
    switch (effect.kind) {
        case FeedbackEffect::Kind::Nothing:
            return;
        case FeedbackEffect::Kind::Predefined:
            return createPredefined(effect.effectId);
        case FeedbackEffect::Kind::Waveform:
            // The -1 plays the wave form once, whatever the feedback kind.
            return createWaveform(effect.timings, effect.amplitudes, -1);
    }
}

void AndroidVibrationEngine::createPredefined(int effectId) {
    // Has to come before the level is read: on first use the level is still 0, and even a new
    // device would take the fallback.
    if (!ready()) return;
    const int level = state().androidAPILevel;
    if (level < 29) {
        Log::info("[AndroidVibrationEngine::createPredefined] API 29 Not Supported! Current API Level: {0}",
                  level);
        // Only the first step down. From level 26 to 28 the one-shot plays at the mapped strength;
        // below 26 createOneShot steps down again to a plain vibrate of 20 ms, and the strength is
        // lost.
        createOneShot(DEFAULT_MILLISECONDS, amplitudeMapper(effectId));
        return;
    }
    // The effect is built and played inside one guarded action, so a failure in either call
    // switches haptics off.
    guarded("createPredefined", [&](AndroidBridge& bridge) {
        play(bridge, bridge
                         .callStatic(state().vibrationEffectClass, "createPredefined",
                                     std::string("(I") + kEffectResult, {int32_t{effectId}})
                         .asObject());
    });
}

void AndroidVibrationEngine::createOneShot(int64_t milliseconds, int amplitude) {
    // The arguments are checked before ready(), so a bad request is logged even when haptics are
    // off.
    if (milliseconds <= 0) {
        Log::error(
            "[AndroidVibrationEngine::createOneShot] Duration {0} ms is not positive; the vibration is "
            "refused.",
            milliseconds);
        return;
    }
    // Zero passes validAmplitude but would be a vibration without strength, so it is refused here
    // by itself.
    if (amplitude == 0 || !validAmplitude(amplitude)) {
        Log::error(
            "[AndroidVibrationEngine::createOneShot] Amplitude {0} is outside 1 to 255 (or -1 for the "
            "default); the vibration is refused.",
            amplitude);
        return;
    }
    if (!ready()) return;
    const int level = state().androidAPILevel;
    if (level < 26) {
        Log::info("[AndroidVibrationEngine::createOneShot] API 26 Not Supported! Current API Level: {0}",
                  level);
        // The old call takes no strength, so the amplitude is dropped and only the length is kept.
        vibrate(milliseconds);
        return;
    }
    guarded("createOneShot", [&](AndroidBridge& bridge) {
        play(bridge, bridge
                         .callStatic(state().vibrationEffectClass, "createOneShot",
                                     std::string("(JI") + kEffectResult, {milliseconds, int32_t{amplitude}})
                         .asObject());
    });
}

void AndroidVibrationEngine::createWaveform(std::span<const int64_t> timings,
                                            std::span<const int32_t> amplitudes, int repeat) {
    // The request is checked first, so a refused one does not start the set-up.
    if (refusedWaveform(timings, amplitudes, repeat) || !ready()) return;
    const int level = state().androidAPILevel;
    if (level >= 26) {
        guarded("createWaveform", [&](AndroidBridge& bridge) {
            play(bridge,
                 bridge
                     .callStatic(state().vibrationEffectClass, "createWaveform",
                                 std::string("([J[II") + kEffectResult,
                                 {longs(timings),
                                  JavaValue(std::vector<int32_t>(amplitudes.begin(), amplitudes.end())),
                                  int32_t{repeat}})
                     .asObject());
        });
    } else if (level >= 21) {
        Log::info("[AndroidVibrationEngine::createWaveform] API 26 Not Supported! Current API Level: {0}",
                  level);
        // The old call knows only on and off, so the strengths are lost. The repeat index is
        // dropped too: it counts segments of the wave form, and merging changes the positions.
        const std::vector<int64_t> pattern = remapWaveFormToPattern(timings, amplitudes);
        // A wave form can pass the checks and still convert to nothing: {100} at amplitude {0} has
        // a positive length but no on run.
        if (!pattern.empty()) vibrate(pattern, -1);
    } else {
        Log::info("[AndroidVibrationEngine::createWaveform] API 21 Not Supported! Current API Level: {0}",
                  level);
        vibrate(DEFAULT_MILLISECONDS);
    }
}

void AndroidVibrationEngine::createWaveform(std::span<const int64_t> timings, int repeat) {
    if (refusedDurations("createWaveform", timings, "wave form") ||
        refusedRepeat("createWaveform", repeat, timings.size(), "wave form") || !ready())
        return;
    const int level = state().androidAPILevel;
    if (level >= 26) {
        guarded("createWaveform", [&](AndroidBridge& bridge) {
            play(bridge,
                 bridge
                     .callStatic(state().vibrationEffectClass, "createWaveform",
                                 std::string("([JI") + kEffectResult, {longs(timings), int32_t{repeat}})
                     .asObject());
        });
    } else if (level >= 21) {
        Log::info("[AndroidVibrationEngine::createWaveform] API 26 Not Supported! Current API Level: {0}",
                  level);
        // These timings already alternate off and on, as the old pattern does, so they go through
        // unconverted; the repeat index is replaced by -1.
        vibrate(timings, -1);
    } else {
        Log::info("[AndroidVibrationEngine::createWaveform] API 21 Not Supported! Current API Level: {0}",
                  level);
        vibrate(DEFAULT_MILLISECONDS);
    }
}

// Also the last fallback of the other operations, so it tests no API level and needs no effect
// class.
void AndroidVibrationEngine::vibrate(int64_t milliseconds) {
    if (milliseconds <= 0) {
        Log::error(
            "[AndroidVibrationEngine::vibrate] Duration {0} ms is not positive; the vibration is refused.",
            milliseconds);
        return;
    }
    guarded("vibrate",
            [&](AndroidBridge& bridge) { bridge.call(state().vibrator, "vibrate", "(J)V", {milliseconds}); });
}

void AndroidVibrationEngine::vibrate(std::span<const int64_t> pattern, int repeat) {
    // Fallback patterns are checked a second time here, because this method can also be called
    // directly.
    if (refusedDurations("vibrate", pattern, "pattern") ||
        refusedRepeat("vibrate", repeat, pattern.size(), "pattern"))
        return;
    guarded("vibrate", [&](AndroidBridge& bridge) {
        bridge.call(state().vibrator, "vibrate", "([JI)V", {longs(pattern), int32_t{repeat}});
    });
}

void AndroidVibrationEngine::Cancel() {
    // Goes through guarded like the rest, so a Cancel that comes first runs the set-up.
    guarded("Cancel", [](AndroidBridge& bridge) { bridge.call(state().vibrator, "cancel", "()V"); });
}

void AndroidVibrationEngine::Dispose() {
    State& s = state();
    // With this set and the vibrator empty, ready() skips the lookup and returns false, until
    // reset() clears the state.
    s.initialized = true;  // nothing looks the service up again
    if (s.bridge && s.vibrator) {
        try {
            s.bridge->release(s.vibrator);
        } catch (const AndroidBridgeError&) {
            // Nothing is held any more either way.
        }
    }
    s.vibrator = {};
}

bool AndroidVibrationEngine::hasVibrator() {
    // The vibrator's own hasVibrator call exists from API level 11, so older devices answer false
    // without being asked.
    if (!ready() || state().androidAPILevel < 11) return false;
    bool has = false;
    guarded("hasVibrator", [&](AndroidBridge& bridge) {
        has = bridge.call(state().vibrator, "hasVibrator", "()Z").asBool();
    });
    // The guarded call reports no failure, so the answer starts as false and the switch-off flag
    // is read again afterwards.
    return has && !state().off;
}

int AndroidVibrationEngine::androidAPILevel() {
    return state().androidAPILevel;
}

bool AndroidVibrationEngine::isWorking() {
    // Reads the flag without starting the set-up, so true before first use does not yet mean that
    // a vibrator was found.
    return !state().off;
}

void AndroidVibrationEngine::reset() {
    State& s = state();
    // Handles of a bridge that has been replaced mean nothing to it; give them back only to the one that
    // gave them out, while it is still the bridge of the run.
    if (s.bridge && s.bridge == AndroidBridge::shared()) {
        try {
            releaseAll(s);
        } catch (const std::exception&) {
            // A bridge that cannot take them back holds nothing for us.
        }
    }
    // Clears the initialized flag along with everything else, so the next ready() runs the set-up
    // again, and lets go of the old bridge.
    s = State{};
}

// ---- Conversion -------------------------------------------------------------------------------------

int AndroidVibrationEngine::amplitudeMapper(int effectId) {
    // The strengths 15, 50, 150 and 250 equal Selection, Light, Medium and Heavy in
    // AmplitudeValues, so the feedback kinds keep their order of strength in the fallback. A
    // change there has to be repeated here by hand.
    switch (effectId) {
        case 0:
            return 15;
        case 1:
            return 50;
        case 2:
            return 150;
        case 5:
            return 250;
        default:
            return static_cast<int>(AmplitudeValues::Default);
    }
}

std::vector<int64_t> AndroidVibrationEngine::remapWaveFormToPattern(std::span<const int64_t> timings,
                                                                    std::span<const int32_t> amplitudes) {
    // The wave form operation has already compared the lengths; this protects direct callers,
    // since the loop indexes both lists with one counter.
    if (timings.size() != amplitudes.size())
        throw std::invalid_argument(
            "[AndroidVibrationEngine::remapWaveFormToPattern] timings and amplitudes differ in "
            "length");
    std::vector<int64_t> pattern;
    int64_t off = 0;  // the off run before the current on run, ms
    int64_t on = 0;   // the current on run, ms
    ConvertingOperation operation = ConvertingOperation::None;
    // Adds up neighbouring segments of the same state and writes an off and on pair whenever an on
    // run ends. Timings {10, 20, 30, 40} at amplitudes {0, 50, 200, 0} give off 10 and on 50, so
    // the pattern is {10, 50} and the last 40 ms are left out.
    for (size_t i = 0; i < amplitudes.size(); ++i) {
        if (amplitudes[i] != 0) {
            on += timings[i];
            operation = ConvertingOperation::Duration;
            continue;
        }
        // False for a leading off segment and for a second off segment in a row; those only add to
        // the off run.
        if (operation == ConvertingOperation::Duration) {
            // An on run has ended: it goes out with the off run that came before it.
            pattern.push_back(off);
            // When the wave form starts on, the off run pushed before this is still 0, which keeps
            // the pattern starting with an off entry.
            pattern.push_back(on);
            off = 0;
            on = 0;
        }
        off += timings[i];
        operation = ConvertingOperation::Delay;
    }
    // An on run at the very end has no off segment after it to write it out, so that happens here:
    // {25, 125, 25} at {50, 0, 50} becomes {0, 25, 125, 25}. A last on run of 0 ms is left out.
    if (operation == ConvertingOperation::Duration && on >= 1) {
        pattern.push_back(off);
        pattern.push_back(on);
    }
    return pattern;
}

}  // namespace Morv
