// The bridge's own rules: signatures, argument checks, null targets, the bridge of the run.

#include "platform/device/AndroidBridge.h"

#include <gtest/gtest.h>

#include "platform/device/RecordingAndroidBridge.h"

namespace {

using platform::AndroidBridge;
using platform::JavaObject;
using platform::JavaSignature;
using platform::JavaValue;

// The installed bridge is shared by the whole process, so the test ends by installing null;
// otherwise later code would still find this one.
TEST(AndroidBridgeTest, ADesktopHasNoBridgeUntilOneIsInstalled) {
    EXPECT_EQ(AndroidBridge::current(), nullptr);
    auto bridge = std::make_shared<platform::RecordingAndroidBridge>(29);
    AndroidBridge::install(bridge);
    EXPECT_EQ(AndroidBridge::current(), bridge.get());
    AndroidBridge::install(nullptr);
    EXPECT_EQ(AndroidBridge::current(), nullptr);
}

TEST(AndroidBridgeTest, SignaturesSplitIntoParametersAndResult) {
    // Array brackets belong to the type after them, so [J[II splits into a long array, an int
    // array and a plain int. The parameters are string views, which own no text; the literals
    // parsed here live as long as the program.
    const JavaSignature waveform = JavaSignature::parse("([J[II)Landroid/os/VibrationEffect;");
    EXPECT_EQ(waveform.parameters, (std::vector<std::string_view>{"[J", "[I", "I"}));
    EXPECT_EQ(waveform.result, "Landroid/os/VibrationEffect;");
    EXPECT_TRUE(JavaSignature::parse("()V").parameters.empty());
    EXPECT_EQ(JavaSignature::parse("([[Ljava/lang/String;Z)[[I").parameters,
              (std::vector<std::string_view>{"[[Ljava/lang/String;", "Z"}));

    // Covers missing parentheses, a missing result, unknown type letters, a class without a name
    // or closing semicolon, and text left over after the result.
    for (const char* bad :
         {"", "V", "(", "()", "(I", "(Q)V", "(L;)V", "(Ljava/lang/String)V", "()VV", "(I)X"})
        EXPECT_THROW(JavaSignature::parse(bad), std::invalid_argument) << bad;
}

TEST(AndroidBridgeTest, ArgumentsThatDoNotFitTheSignatureAreAMistake) {
    platform::RecordingAndroidBridge bridge(29);
    const JavaObject effect = bridge.findClass("android.os.VibrationEffect");
    try {
        // J stands for a 64-bit long, and an int is not widened on the way. Arguments are numbered
        // from 1 in the message, so the first one is blamed.
        bridge.callStatic(effect, "createOneShot", "(JI)Landroid/os/VibrationEffect;",
                          {int32_t{20}, int32_t{150}});
        FAIL() << "an int passed for a long";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(),
                     "[JavaSignature] argument 1 of createOneShot is int, the signature says J");
    }
    try {
        bridge.callStatic(effect, "createPredefined", "(I)Landroid/os/VibrationEffect;");
        FAIL() << "an argument missing";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "[JavaSignature] createPredefined takes 1 arguments, got 0");
    }
    // An empty handle is refused as a call target, and a field wants a single type where a method
    // signature is given.
    EXPECT_THROW(bridge.call(JavaObject{}, "cancel", "()V"), std::invalid_argument);
    EXPECT_THROW(bridge.staticField(effect, "DEFAULT_AMPLITUDE", "(I)V"), std::invalid_argument);
    // None of the refused calls reached the runtime.
    EXPECT_EQ(bridge.calls(), (std::vector<std::string>{"findClass(\"android.os.VibrationEffect\")"}));
    // Handles from findClass belong to the caller and have to be given back.
    bridge.release(effect);
}

TEST(AndroidBridgeTest, SdkIntReadsTheBuildVersionAndGivesTheClassBack) {
    platform::RecordingAndroidBridge bridge(25);
    EXPECT_EQ(bridge.sdkInt(), 25);
    EXPECT_EQ(bridge.calls(), (std::vector<std::string>{"findClass(\"android.os.Build$VERSION\")",
                                                        "android.os.Build$VERSION.SDK_INT"}));
    // The class handle taken for the lookup is released inside sdkInt, so callers have nothing to
    // clean up.
    EXPECT_EQ(bridge.liveObjects(), 0);

    bridge.removeClass("android.os.Build$VERSION");
    // The earlier answer of 25 is not remembered: the version is read again, and a missing class
    // surfaces as the bridge's own error type.
    EXPECT_THROW(bridge.sdkInt(), platform::AndroidBridgeError);
}

}  // namespace
