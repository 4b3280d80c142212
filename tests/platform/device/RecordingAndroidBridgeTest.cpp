// The recording runtime: what it starts with, how tests script it, and how it writes calls down.

#include "platform/device/RecordingAndroidBridge.h"

#include <gtest/gtest.h>

namespace {

using platform::AndroidBridgeError;
using platform::JavaObject;
using platform::JavaValue;
using platform::RecordingAndroidBridge;

// The number passed in is the API level. VibrationEffect exists from level 26 on, so level 25
// yields an empty handle, not an exception.
TEST(RecordingAndroidBridgeTest, StartsAsADeviceWithAVibratorAtItsLevel) {
    RecordingAndroidBridge old(25);
    EXPECT_FALSE(old.findClass("android.os.VibrationEffect"));

    RecordingAndroidBridge bridge(26);
    const JavaObject effect = bridge.findClass("android.os.VibrationEffect");
    EXPECT_EQ(bridge.label(effect), "android.os.VibrationEffect");
    const JavaObject activity = bridge.currentActivity();
    const JavaObject vibrator =
        bridge.call(activity, "getSystemService", "(Ljava/lang/String;)Ljava/lang/Object;", {"vibrator"})
            .asObject();
    EXPECT_EQ(bridge.label(vibrator), "vibrator");
    EXPECT_TRUE(bridge.call(vibrator, "hasVibrator", "()Z").asBool());
    // A service the runtime does not offer comes back as a null object, while the call is still
    // written down.
    EXPECT_FALSE(
        bridge.call(activity, "getSystemService", "(Ljava/lang/String;)Ljava/lang/Object;", {"audio"})
            .asObject());

    EXPECT_EQ(bridge.calls(), (std::vector<std::string>{
                                  "findClass(\"android.os.VibrationEffect\")",
                                  "currentActivity()",
                                  "activity.getSystemService(\"vibrator\")",
                                  "vibrator.hasVibrator()",
                                  "activity.getSystemService(\"audio\")",
                              }));
    // The class, the activity and the vibrator are live. The null answer for audio holds nothing
    // and is not counted.
    EXPECT_EQ(bridge.liveObjects(), 3);
    for (JavaObject object : {effect, activity, vibrator}) bridge.release(object);
    EXPECT_EQ(bridge.liveObjects(), 0);
    EXPECT_THROW(bridge.release(vibrator), std::invalid_argument);  // given back twice
}

TEST(RecordingAndroidBridgeTest, WritesEveryKindOfArgumentAndAnswersDefaultsByResultType) {
    RecordingAndroidBridge bridge(29);
    const JavaObject effect = bridge.findClass("android.os.VibrationEffect");
    // The element type of each vector picks the Java array type: int64_t fits [J and int32_t fits
    // [I. Nothing was scripted for this method, so the runtime makes up an object and labels it
    // with the method's name.
    const JavaValue made =
        bridge.callStatic(effect, "createWaveform", "([J[II)Landroid/os/VibrationEffect;",
                          {std::vector<int64_t>{25, 125}, std::vector<int32_t>{50, 0}, int32_t{-1}});
    const JavaObject activity = bridge.currentActivity();
    EXPECT_TRUE(
        bridge.call(activity, "toggle", "(ZDLandroid/os/VibrationEffect;)V", {true, 0.5, made.asObject()})
            .isVoid());
    // Unscripted calls answer by the result type in the signature: zero for numbers, false for a
    // boolean and an empty string for a String.
    EXPECT_EQ(bridge.call(activity, "count", "()I").asInt(), 0);
    EXPECT_EQ(bridge.call(activity, "length", "()J").asLong(), 0);
    EXPECT_EQ(bridge.call(activity, "name", "()Ljava/lang/String;").asString(), "");
    EXPECT_FALSE(bridge.call(activity, "busy", "()Z").asBool());
    // Values are not converted on reading, so asking an int for its string is a mistake and
    // throws.
    EXPECT_THROW(bridge.call(activity, "count", "()I").asString(), std::invalid_argument);

    EXPECT_EQ(bridge.label(made.asObject()), "createWaveform");
    // Entry 0 is the findClass call and entry 2 is currentActivity, which puts the two calls of
    // interest at 1 and 3. Arrays are written out in brackets, objects by their label.
    EXPECT_EQ(bridge.calls()[1], "android.os.VibrationEffect.createWaveform([25, 125], [50, 0], -1)");
    EXPECT_EQ(bridge.calls()[3], "activity.toggle(true, 0.5, createWaveform)");
}

TEST(RecordingAndroidBridgeTest, ScriptedAnswersAndFailures) {
    RecordingAndroidBridge bridge(29);
    // Answers are looked up by the target's label and the method name. A class goes by its full
    // name and an object by the label given to makeObject, so locale can be scripted before any
    // such object exists.
    bridge.answer("java.util.Locale", "getDefault",
                  [&](auto) { return JavaValue(bridge.makeObject("locale")); });
    bridge.answer("locale", "getLanguage", [](auto) { return JavaValue("tr"); });
    bridge.fail("locale", "getCountry", "java.lang.IllegalStateException: no country");

    const JavaObject localeClass = bridge.findClass("java.util.Locale");
    const JavaObject locale = bridge.callStatic(localeClass, "getDefault", "()Ljava/util/Locale;").asObject();
    EXPECT_EQ(bridge.call(locale, "getLanguage", "()Ljava/lang/String;").asString(), "tr");
    try {
        // The scripted text becomes the exception's message unchanged, standing in for a Java
        // exception.
        bridge.call(locale, "getCountry", "()Ljava/lang/String;");
        FAIL() << "the scripted failure did not throw";
    } catch (const AndroidBridgeError& error) {
        EXPECT_STREQ(error.what(), "java.lang.IllegalStateException: no country");
    }
    EXPECT_EQ(bridge.calls().back(), "locale.getCountry()");  // recorded, as it was made

    bridge.setStaticField("java.util.Locale", "ROOT_CODE", JavaValue("root"));
    EXPECT_EQ(bridge.staticField(localeClass, "ROOT_CODE", "Ljava/lang/String;").asString(), "root");
    // The signature is well formed but does not match the stored string, so this is reported as a
    // runtime failure, just like a field that does not exist, and not as an invalid argument.
    EXPECT_THROW(bridge.staticField(localeClass, "ROOT_CODE", "I"), AndroidBridgeError);
    EXPECT_THROW(bridge.staticField(localeClass, "MISSING", "I"), AndroidBridgeError);
}

}  // namespace
