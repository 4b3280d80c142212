// The Android entry points, and the manager on Android, against the recording runtime.

#include "framework/haptics/HapticAndroidInterface.h"

#include <gtest/gtest.h>

#include "framework/haptics/AndroidHapticBackend.h"
#include "framework/haptics/HapticManager.h"
#include "platform/core/SceneObject.h"
#include "platform/device/RecordingAndroidBridge.h"
#include "tests/support/EngineTest.h"

namespace {

using Calls = std::vector<std::string>;

// Checks the numbered entry points and the manager with its Android back-end, both of which end in
// the same vibration code. A bridge at level 29 is installed before each test, so predefined
// effects are available and no fallback is involved. The first use also performs the set-up, whose
// calls a test must clear or count.
class HapticAndroidInterfaceTest : public testing_support::EngineTest {
  protected:
    std::shared_ptr<platform::RecordingAndroidBridge> bridge =
        std::make_shared<platform::RecordingAndroidBridge>(29);
    void SetUp() override { platform::AndroidBridge::install(bridge); }
};

TEST_F(HapticAndroidInterfaceTest, FeedbackByNumberAndSupportFromTheVibrator) {
    // Asking for support triggers the set-up, so clearing afterwards leaves only the feedback
    // calls.
    EXPECT_TRUE(Morv::HapticAndroidInterface::hapticIsSupport());
    bridge->clearCalls();
    // Number 1 is the medium kind, hence effect 2 below.
    Morv::HapticAndroidInterface::hapticFeedback(1);
    Morv::HapticAndroidInterface::hapticFeedback(9);   // no such kind: nothing
    Morv::HapticAndroidInterface::hapticFeedback(-1);  // nor here
    EXPECT_EQ(bridge->calls(), (Calls{"android.os.VibrationEffect.createPredefined(2)",
                                      "vibrator.vibrate(createPredefined)"}));
}

TEST_F(HapticAndroidInterfaceTest, TheGamesContactFeedbacksReachTheVibratorThroughTheManager) {
    auto& haptics = platform::SceneObject::create("Haptics").addComponent<Morv::HapticManager>();
    haptics.setBackend(std::make_shared<Morv::AndroidHapticBackend>());
    haptics.enable();  // nothing to prepare on Android
    haptics.disable();
    Morv::HapticManager::Feedback(Morv::HapticFeedbackType::FeedbackMedium);
    Morv::HapticManager::Feedback(Morv::HapticFeedbackType::FeedbackError);
    const Calls& calls = bridge->calls();
    // Checked before indexing. The feedbacks start at 5 and 7, each followed by its vibrate call.
    ASSERT_EQ(calls.size(), 9u);  // five of set-up, then two of each feedback
    EXPECT_EQ(calls[5], "android.os.VibrationEffect.createPredefined(2)");
    EXPECT_EQ(calls[7],
              "android.os.VibrationEffect.createWaveform([25, 75, 25, 75, 25, 75, 25], [50, 0, 50, 0, 50, 0, "
              "250], -1)");
    // Comes last because `calls` is a live reference and asking the vibrator would add an entry to
    // it.
    EXPECT_TRUE(haptics.isSupport());
}

}  // namespace
