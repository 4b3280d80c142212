// The Android back-end against the recording runtime: the calls each feedback kind makes at each API
// level, the pattern conversion, requests refused before they reach the device, and a runtime that fails.
// Sections: set-up; each kind at API levels 29, 28, 26 and 25 (a table); other levels and calls; the pattern
// conversion and the amplitude table; refused requests; failures (no service, a throwing runtime, none).

#include "framework/haptics/AndroidVibrationEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/device/RecordingAndroidBridge.h"
#include "platform/reflection/EnumNames.h"

namespace {

using Morv::AndroidVibrationEngine;
using Morv::HapticFeedbackType;
using platform::LogLevel;
using platform::RecordingAndroidBridge;
using Calls = std::vector<std::string>;

// Drives the Android vibration code through its static functions against a bridge that records
// each runtime call as text, then compares the recorded calls, the log texts and the number of
// runtime objects still held. Most tests start with device(), which installs a bridge for one API
// level and gets set-up out of the way, so the lists hold only what the test itself caused. Tests
// of set-up and its failures install a bridge by hand instead. The prefixes here end in a space
// and get the level added, as in kP29 + "28".
const std::string kP29 =
    "[AndroidVibrationEngine::createPredefined] API 29 Not Supported! Current API Level: ";
// Logged when a one-shot is asked for below 26. For a predefined effect at 25 it follows the kP29
// line, because the first fallback fails as well.
const std::string kO26 = "[AndroidVibrationEngine::createOneShot] API 26 Not Supported! Current API Level: ";
const std::string kW26 = "[AndroidVibrationEngine::createWaveform] API 26 Not Supported! Current API Level: ";
// Replaces kW26, rather than adding to it, below 21: at 19 a wave form logs this single line.
const std::string kW21 = "[AndroidVibrationEngine::createWaveform] API 21 Not Supported! Current API Level: ";

// Holds the bridge of the latest device and the log. It installs no bridge of its own, so a test
// that skips device() must install one or run without a runtime.
class AndroidVibrationEngineTest : public ::testing::Test {
  protected:
    // Shared with the installed runtime, so a test can still script answers and read calls after
    // handing it over. It stays null until a test sets it.
    std::shared_ptr<RecordingAndroidBridge> bridge;
    platform::LogCapture log;

    // A device at `level`, set up, with the set-up calls cleared.
    void device(int level) {
        // The bridge has to be installed before the reset and the first query, because that query
        // looks up the service and the level through whichever bridge is installed.
        bridge = std::make_shared<RecordingAndroidBridge>(level);
        platform::AndroidBridge::install(bridge);
        // Set-up happens once and is then remembered. Without this reset, a second device() in the
        // same test would go on with the level and vibrator of the first.
        AndroidVibrationEngine::reset();
        // A failed ASSERT in a helper returns from the helper only, so the test body still runs on
        // after it.
        ASSERT_TRUE(AndroidVibrationEngine::isWorking());
        ASSERT_TRUE(AndroidVibrationEngine::hasVibrator());  // sets the engine up
        // Clearing drops the recorded text only. The vibrator and, from 26, the effect class are
        // still held and still count in liveObjects().
        bridge->clearCalls();
        log.clear();
    }

    // Reads the current bridge, so calls made on an earlier device in the same test are not in
    // this list. The result is a reference and grows with later calls; copy it to keep a snapshot.
    const Calls& calls() const { return bridge->calls(); }
};

TEST_F(AndroidVibrationEngineTest, SetUpLooksTheServiceAndLevelUpOnceAndTheEffectClassFrom26) {
    // 25 and 26 lie on either side of the level at which the effect class appears, so the two
    // expected lists differ by exactly that lookup.
    for (int level : {25, 26}) {
        auto recording = std::make_shared<RecordingAndroidBridge>(level);
        platform::AndroidBridge::install(recording);
        AndroidVibrationEngine::reset();
        // The first call triggers the set-up and then cancels; the second must add nothing but its
        // own cancel, which shows that the lookups are not repeated.
        AndroidVibrationEngine::Cancel();
        AndroidVibrationEngine::Cancel();
        Calls expected = {"currentActivity()", "activity.getSystemService(\"vibrator\")",
                          "findClass(\"android.os.Build$VERSION\")", "android.os.Build$VERSION.SDK_INT"};
        // The class lookup comes after the SDK_INT read because the level decides whether it is
        // made.
        if (level >= 26) expected.push_back("findClass(\"android.os.VibrationEffect\")");
        expected.push_back("vibrator.cancel()");
        expected.push_back("vibrator.cancel()");
        EXPECT_EQ(recording->calls(), expected) << "API " << level;
        EXPECT_EQ(AndroidVibrationEngine::androidAPILevel(), level);
        // The activity and the version class went back; the vibrator and the effect class are kept.
        EXPECT_EQ(recording->liveObjects(), level >= 26 ? 2 : 1);
    }
    // Successful set-up is silent at both levels; a missing effect class at 25 is not worth a
    // message.
    EXPECT_TRUE(log.entries().empty());
}

// One row of the table: playing `kind` at `level` must give exactly these calls and these Info
// lines, in this order. Empty lists mean that nothing is called or logged.
struct KindCase {
    HapticFeedbackType kind;
    int level;
    Calls calls;
    std::vector<std::string> info;
};

std::string level(int api) {
    return std::to_string(api);
}

// Builds 36 rows, nine kinds at four levels: 16 for the predefined kinds, 12 for the wave forms
// and 8 for the two kinds that do nothing. The levels are the two sides of each boundary: 29 and
// 28 for predefined effects, 26 and 25 for one-shots and wave forms.
std::vector<KindCase> kindCases() {
    using enum HapticFeedbackType;
    std::vector<KindCase> cases;
    // The predefined kinds: the effect itself from 29, a 20 ms one-shot at the effect's amplitude from 26,
    // a plain 20 ms vibration below.
    const struct {
        // The effect id is used from 29 and the amplitude from 26 to 28. FeedbackHeavy, for
        // example, is createPredefined(5) at 29 and createOneShot(20, 250) at 28.
        HapticFeedbackType kind;
        int effect;
        int amplitude;
    } predefined[] = {{FeedbackLight, 1, 50},
                      {FeedbackMedium, 2, 150},
                      {FeedbackHeavy, 5, 250},
                      {FeedbackSelection, 0, 15}};
    for (const auto& p : predefined) {
        cases.push_back({p.kind,
                         29,
                         {"android.os.VibrationEffect.createPredefined(" + std::to_string(p.effect) + ")",
                          "vibrator.vibrate(createPredefined)"},
                         {}});
        // The effect is replaced, not skipped, so each row expects both the replacement calls and
        // one Info line naming the real level.
        for (int api : {28, 26})
            cases.push_back(
                {p.kind,
                 api,
                 {"android.os.VibrationEffect.createOneShot(20, " + std::to_string(p.amplitude) + ")",
                  "vibrator.vibrate(createOneShot)"},
                 {kP29 + level(api)}});
        // Two fallbacks in a row: predefined to one-shot, then one-shot to plain vibration. Each
        // logs its own line, in that order, and the amplitude is lost, so all four kinds feel
        // alike here.
        cases.push_back({p.kind, 25, {"vibrator.vibrate(20)"}, {kP29 + "25", kO26 + "25"}});
    }
    // The wave forms: as they are from 26, as an old pattern, played once, below.
    const struct {
        // A pattern starts with an off time, so a wave form that begins switched on gets a leading
        // 0. The pattern has no place for amplitudes: the 50 and 150 of the warning both become
        // simply on.
        HapticFeedbackType kind;
        std::string waveform;
        std::string pattern;
    } waveforms[] = {
        {FeedbackSuccess, "[25, 125, 25], [50, 0, 50]", "[0, 25, 125, 25]"},
        {FeedbackWarning, "[25, 200, 25], [50, 0, 150]", "[0, 25, 200, 25]"},
        {FeedbackError, "[25, 75, 25, 75, 25, 75, 25], [50, 0, 50, 0, 50, 0, 250]",
         "[0, 25, 75, 25, 75, 25, 75, 25]"},
    };
    for (const auto& w : waveforms) {
        // No Info line at 28 or 26, unlike the predefined kinds, since wave forms need only level
        // 26.
        for (int api : {29, 28, 26})
            cases.push_back({w.kind,
                             api,
                             {"android.os.VibrationEffect.createWaveform(" + w.waveform + ", -1)",
                              "vibrator.vibrate(createWaveform)"},
                             {}});
        // The -1 means no repeat, in the old call as in the new one.
        cases.push_back({w.kind, 25, {"vibrator.vibrate(" + w.pattern + ", -1)"}, {kW26 + "25"}});
    }
    // These two kinds have no Android effect: no call and no message at the four levels, not even
    // a fallback vibration.
    for (HapticFeedbackType kind : {FeedbackSoft, FeedbackRigid})
        for (int api : {29, 28, 26, 25}) cases.push_back({kind, api, {}, {}});
    return cases;
}

TEST_F(AndroidVibrationEngineTest, EachKindAtEachLevelMakesTheseCalls) {
    for (const KindCase& c : kindCases()) {
        // The same expectations run for 36 rows, so a failure needs the kind and level beside it
        // to be traceable.
        SCOPED_TRACE(std::string(platform::enumName(c.kind)) + " at API " + level(c.level));
        // Starts each row with a new bridge and an empty log, so nothing from the row before can
        // reach its lists.
        device(c.level);
        AndroidVibrationEngine::feedback(c.kind);
        EXPECT_EQ(calls(), c.calls);
        EXPECT_EQ(log.texts(LogLevel::Info), c.info);
        EXPECT_TRUE(log.texts(LogLevel::Warning).empty());
        EXPECT_TRUE(log.texts(LogLevel::Error).empty());
        // Every effect object went back to the runtime.
        EXPECT_EQ(bridge->liveObjects(), c.level >= 26 ? 2 : 1);
    }
}

TEST_F(AndroidVibrationEngineTest, OtherLevelsOfNote) {
    // Level 30 must act like 29, which shows that the check is for at least 29 and not for an
    // exact match.
    device(30);
    AndroidVibrationEngine::feedback(HapticFeedbackType::FeedbackMedium);
    EXPECT_EQ(calls(), (Calls{"android.os.VibrationEffect.createPredefined(2)",
                              "vibrator.vibrate(createPredefined)"}));

    // 23 lies between 21 and 26, where a wave form becomes a pattern; the message names 26, the
    // level that was missing.
    device(23);
    AndroidVibrationEngine::feedback(HapticFeedbackType::FeedbackError);
    EXPECT_EQ(calls(), (Calls{"vibrator.vibrate([0, 25, 75, 25, 75, 25, 75, 25], -1)"}));
    EXPECT_EQ(log.texts(LogLevel::Info), (std::vector<std::string>{kW26 + "23"}));

    // Below 21 a wave form is a plain 20 ms vibration, with or without amplitudes.
    device(19);
    AndroidVibrationEngine::feedback(HapticFeedbackType::FeedbackSuccess);
    const int64_t timings[] = {0, 40, 60, 40};
    // The form without amplitudes reaches the same fallback as FeedbackSuccess above, so both the
    // call and the message appear twice.
    AndroidVibrationEngine::createWaveform(timings, -1);
    EXPECT_EQ(calls(), (Calls{"vibrator.vibrate(20)", "vibrator.vibrate(20)"}));
    EXPECT_EQ(log.texts(LogLevel::Info), (std::vector<std::string>{kW21 + "19", kW21 + "19"}));
}

TEST_F(AndroidVibrationEngineTest, TheOnOffWaveFormAndTheOldCalls) {
    // Read as off and on times in turn: no wait, 40 ms on, 60 off, 40 on. This is already the
    // layout of the old call, so it passes through unchanged.
    const int64_t timings[] = {0, 40, 60, 40};
    device(26);
    AndroidVibrationEngine::createWaveform(timings, 2);
    // Replaces the bridge, so the list checked below starts with the calls made at 22.
    device(22);
    AndroidVibrationEngine::createWaveform(timings, 2);  // the old call plays it once
    // A direct vibrate keeps the caller's repeat index, here 0, while createWaveform above turned
    // its 2 into -1.
    AndroidVibrationEngine::vibrate(timings, 0);
    AndroidVibrationEngine::vibrate(35);
    AndroidVibrationEngine::Cancel();
    EXPECT_EQ(calls(), (Calls{"vibrator.vibrate([0, 40, 60, 40], -1)", "vibrator.vibrate([0, 40, 60, 40], 0)",
                              "vibrator.vibrate(35)", "vibrator.cancel()"}));
}

// The conversion adds up neighbouring segments in the same state and writes the sums as off, on,
// off, on. For {10, 20, 30, 40} with {0, 0, 9, -1}, the off run is 10 + 20 = 30 and the on run is
// 30 + 40 = 70, giving {30, 70}. An on start gets a 0 in front, and the result ends with an on
// time or is empty.
TEST_F(AndroidVibrationEngineTest, TheWaveFormConvertsToAnOffOnPatternInOrder) {
    struct Case {
        std::vector<int64_t> timings;
        std::vector<int32_t> amplitudes;
        std::vector<int64_t> pattern;
    };
    const Case cases[] = {
        {{25, 125, 25}, {50, 0, 50}, {0, 25, 125, 25}},   // success
        {{25, 200, 25}, {50, 0, 150}, {0, 25, 200, 25}},  // warning
        {{25, 75, 25, 75, 25, 75, 25}, {50, 0, 50, 0, 50, 0, 250}, {0, 25, 75, 25, 75, 25, 75, 25}},  // error
        {{100, 50, 100, 50}, {0, 255, 0, 255}, {100, 50, 100, 50}},  // starting off: pair by pair
        {{10, 20, 30, 40}, {0, 0, 9, -1}, {30, 70}},                 // runs merge; -1 is on at the default
        {{30, 20, 500}, {80, 0, 0}, {0, 30}},                        // a trailing off run is dropped
        {{40, 60}, {0, 0}, {}},                                      // nothing on
        {{}, {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AndroidVibrationEngine::remapWaveFormToPattern(c.timings, c.amplitudes), c.pattern)
            << ::testing::PrintToString(c.timings) << " " << ::testing::PrintToString(c.amplitudes);
    // The conversion itself throws on unequal lengths, whereas createWaveform logs an error and
    // refuses before converting.
    const int64_t two[] = {1, 2};
    const int32_t one[] = {1};
    EXPECT_THROW(AndroidVibrationEngine::remapWaveFormToPattern(two, one), std::invalid_argument);
}

TEST_F(AndroidVibrationEngineTest, AmplitudeStandInsForPredefinedEffects) {
    // Only 0, 1, 2 and 5 have an amplitude of their own; any other id in the table, negative ones
    // included, gives 30.
    const std::pair<int, int> table[] = {{0, 15},  {1, 50}, {2, 150}, {3, 30}, {4, 30},
                                         {5, 250}, {7, 30}, {-1, 30}, {21, 30}};
    for (auto [effect, amplitude] : table)
        EXPECT_EQ(AndroidVibrationEngine::amplitudeMapper(effect), amplitude) << effect;
    // Below 29 an unknown effect id still vibrates, at the default strength.
    device(27);
    // Id 7 has no entry, so at 27 the replacement is createOneShot(20, 30) and nothing is refused.
    AndroidVibrationEngine::createPredefined(7);
    EXPECT_EQ(calls(),
              (Calls{"android.os.VibrationEffect.createOneShot(20, 30)", "vibrator.vibrate(createOneShot)"}));
}

TEST_F(AndroidVibrationEngineTest, BadWaveFormsAndVibrationsAreRefusedBeforeTheDevice) {
    device(29);
    const std::string w = "[AndroidVibrationEngine::createWaveform] ";
    // Each case breaks one rule and expects the complete message, with the offending value and its
    // index counted from 0.
    struct Case {
        std::vector<int64_t> timings;
        std::vector<int32_t> amplitudes;
        int repeat;
        std::string error;
    };
    // The rules: equal lengths, durations of 0 or more, amplitudes from -1 to 255, a repeat index
    // from -1 to the last segment, and at least one duration above 0. With two segments the last
    // valid repeat index is 1, so 2 is refused. Empty lists fall under the last rule.
    const Case cases[] = {
        {{25, 125, 25},
         {50, 0},
         -1,
         w + "Timings and amplitudes differ in length (3 and 2); the wave form is refused."},
        {{25, 125},
         {50, 0, 50},
         -1,
         w + "Timings and amplitudes differ in length (2 and 3); the wave form is refused."},
        {{25, -5, 25}, {50, 0, 50}, -1, w + "Negative duration -5 ms at index 1; the wave form is refused."},
        {{25, 125, 25},
         {50, 0, 256},
         -1,
         w + "Amplitude 256 at index 2 is outside 0 to 255 (or -1 for the default); the wave form is "
             "refused."},
        {{25, 125},
         {-2, 0},
         -1,
         w + "Amplitude -2 at index 0 is outside 0 to 255 (or -1 for the default); the wave form is "
             "refused."},
        {{25, 125}, {50, 0}, 2, w + "Repeat index 2 is outside -1 to 1; the wave form is refused."},
        {{25, 125}, {50, 0}, -2, w + "Repeat index -2 is outside -1 to 1; the wave form is refused."},
        {{0, 0}, {50, 0}, -1, w + "No segment lasts longer than 0 ms; the wave form is refused."},
        {{}, {}, -1, w + "No segment lasts longer than 0 ms; the wave form is refused."},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the comparison below also proves that a bad wave form logs one
        // error and not several.
        log.clear();
        AndroidVibrationEngine::createWaveform(c.timings, c.amplitudes, c.repeat);
        EXPECT_EQ(log.texts(LogLevel::Error), (std::vector<std::string>{c.error}));
    }
    // The same checks at a level where the wave form would be converted: nothing reaches the old call.
    device(23);
    // Two timings against three amplitudes, so the first call fails on length.
    const int64_t timings[] = {25, 125};
    const int32_t amplitudes[] = {50, 0, 50};
    AndroidVibrationEngine::createWaveform(timings, amplitudes, -1);
    const int64_t negative[] = {0, -40};
    // The negative duration is refused both here and in the direct vibrate that follows, so the
    // old path has the same check.
    AndroidVibrationEngine::createWaveform(negative, -1);
    AndroidVibrationEngine::vibrate(negative, -1);
    // The timings are valid, but index 5 lies beyond the two entries.
    AndroidVibrationEngine::vibrate(timings, 5);
    AndroidVibrationEngine::vibrate(-20);
    AndroidVibrationEngine::createOneShot(0, 100);
    // A one-shot refuses amplitude 0, although a wave form accepts it as an off segment.
    AndroidVibrationEngine::createOneShot(20, 0);
    AndroidVibrationEngine::createOneShot(20, 300);
    // One error for each of the eight calls since device(23), in call order, so index 4 is
    // vibrate(-20) and index 7 the one-shot at 300.
    EXPECT_EQ(log.texts(LogLevel::Error).size(), 8u);
    EXPECT_EQ(log.texts(LogLevel::Error)[4],
              "[AndroidVibrationEngine::vibrate] Duration -20 ms is not positive; the vibration is refused.");
    EXPECT_EQ(log.texts(LogLevel::Error)[7],
              "[AndroidVibrationEngine::createOneShot] Amplitude 300 is outside 1 to 255 (or -1 for the "
              "default); the "
              "vibration is refused.");
    EXPECT_TRUE(calls().empty());
    // Refusals do not switch haptics off.
    AndroidVibrationEngine::feedback(HapticFeedbackType::FeedbackHeavy);
    // At 23 the heavy kind falls through both replacements to a single plain vibration, hence one
    // call.
    EXPECT_EQ(calls().size(), 1u);
}

TEST_F(AndroidVibrationEngineTest, AMissingVibratorServiceWarnsOnceAndTurnsHapticsOff) {
    // Built by hand because device() asserts that set-up succeeds, which it must not do here.
    bridge = std::make_shared<RecordingAndroidBridge>(29);
    // The lookup answers with an empty object instead of throwing, which separates this case from
    // a runtime failure.
    bridge->answer("activity", "getSystemService",
                   [](auto) { return platform::JavaValue(platform::JavaObject{}); });
    platform::AndroidBridge::install(bridge);
    // Three feedbacks, yet one warning and one lookup: after the failed set-up the later calls
    // return without trying again.
    for (int i = 0; i < 3; ++i) AndroidVibrationEngine::feedback(HapticFeedbackType::FeedbackHeavy);
    EXPECT_FALSE(AndroidVibrationEngine::hasVibrator());
    EXPECT_EQ(
        log.texts(LogLevel::Warning),
        (std::vector<std::string>{
            "[AndroidVibrationEngine::initialize] No vibrator service: haptics are off for this run."}));
    // Set-up stops at the missing service, so the API level is not read.
    EXPECT_EQ(calls(), (Calls{"currentActivity()", "activity.getSystemService(\"vibrator\")"}));
    EXPECT_FALSE(AndroidVibrationEngine::isWorking());
    EXPECT_EQ(bridge->liveObjects(), 0);
}

TEST_F(AndroidVibrationEngineTest, ARuntimeFailureWarnsOnceAndTurnsHapticsOff) {
    // During set-up.
    bridge = std::make_shared<RecordingAndroidBridge>(29);
    // Scripted before the first feedback, so the exception comes from the set-up that this
    // feedback triggers.
    bridge->fail("activity", "getSystemService", "java.lang.SecurityException: no permission");
    platform::AndroidBridge::install(bridge);
    AndroidVibrationEngine::feedback(HapticFeedbackType::FeedbackLight);
    AndroidVibrationEngine::feedback(HapticFeedbackType::FeedbackLight);
    EXPECT_EQ(log.texts(LogLevel::Warning),
              (std::vector<std::string>{
                  "[AndroidVibrationEngine::initialize] The Android runtime failed "
                  "(java.lang.SecurityException: no permission): haptics are off for this run."}));
    EXPECT_EQ(bridge->liveObjects(), 0);

    // While playing: the call that threw is the last one made.
    log.clear();
    // The reset inside device() makes the engine work again after the failure above; otherwise the
    // second half would stay silent.
    device(28);
    // Scripted after device(), so set-up passes and the first vibrate is what throws.
    bridge->fail("vibrator", "vibrate", "java.lang.IllegalStateException: vibrator busy");
    AndroidVibrationEngine::feedback(HapticFeedbackType::FeedbackSuccess);
    // Neither this feedback nor the cancel may reach the runtime once haptics are off; the two
    // expected calls both belong to the success wave form.
    AndroidVibrationEngine::feedback(HapticFeedbackType::FeedbackMedium);
    AndroidVibrationEngine::Cancel();
    EXPECT_FALSE(AndroidVibrationEngine::hasVibrator());
    EXPECT_EQ(calls(), (Calls{"android.os.VibrationEffect.createWaveform([25, 125, 25], [50, 0, 50], -1)",
                              "vibrator.vibrate(createWaveform)"}));
    EXPECT_EQ(log.texts(LogLevel::Warning),
              (std::vector<std::string>{
                  "[AndroidVibrationEngine::createWaveform] The Android runtime failed "
                  "(java.lang.IllegalStateException: vibrator busy): haptics are off for this run."}));
    EXPECT_EQ(bridge->liveObjects(), 0);  // the effect, the vibrator and the class all went back
}

TEST_F(AndroidVibrationEngineTest, WithoutAnAndroidRuntimeHapticsAreOff) {
    // No bridge is installed and the fixture's pointer is null, so this test looks only at the log
    // and must not use calls().
    AndroidVibrationEngine::feedback(HapticFeedbackType::FeedbackError);
    AndroidVibrationEngine::feedback(HapticFeedbackType::FeedbackError);
    EXPECT_FALSE(AndroidVibrationEngine::hasVibrator());
    EXPECT_EQ(log.texts(LogLevel::Warning),
              (std::vector<std::string>{
                  "[AndroidVibrationEngine::initialize] No Android runtime: haptics are off for this run."}));
}

TEST_F(AndroidVibrationEngineTest, HasVibratorAsksTheDeviceFromLevel11) {
    device(29);
    // device() already got a true answer from this call. The false one must win now, which shows
    // that the answer is asked for again and not remembered.
    bridge->answer("vibrator", "hasVibrator", [](auto) { return platform::JavaValue(false); });
    EXPECT_FALSE(AndroidVibrationEngine::hasVibrator());
    EXPECT_EQ(calls(), (Calls{"vibrator.hasVibrator()"}));

    // device() cannot be used at level 10, because it asserts that a vibrator is reported.
    bridge = std::make_shared<RecordingAndroidBridge>(10);
    platform::AndroidBridge::install(bridge);
    AndroidVibrationEngine::reset();
    EXPECT_FALSE(AndroidVibrationEngine::hasVibrator());
    // A copy, so the two checks below look at a fixed list.
    const Calls made = calls();
    EXPECT_EQ(std::count(made.begin(), made.end(), "vibrator.hasVibrator()"), 0);
    // The level read is the last call: below 11 the answer is false without asking the vibrator.
    EXPECT_EQ(made.back(), "android.os.Build$VERSION.SDK_INT");
}

TEST_F(AndroidVibrationEngineTest, DisposeGivesTheVibratorBackForGood) {
    device(29);
    // Unlike a failure, disposing logs no warning and keeps the effect class; later feedbacks and
    // cancels are quietly ignored, and the vibrator is not looked up again.
    AndroidVibrationEngine::Dispose();
    AndroidVibrationEngine::feedback(HapticFeedbackType::FeedbackHeavy);
    AndroidVibrationEngine::Cancel();
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(bridge->liveObjects(), 1);  // the effect class only
    EXPECT_TRUE(log.entries().empty());
}

}  // namespace
