// The iOS entry points reach the plugin's four C functions (a recording double on this machine).

#include "framework/haptics/HapticIOSInterface.h"

#include <gtest/gtest.h>

#include "framework/haptics/HapticManager.h"
#include "framework/haptics/IOSHapticBackend.h"
#include "platform/core/SceneObject.h"
#include "platform/device/RecordingIOSHapticPlugin.h"
#include "tests/support/EngineTest.h"

namespace {

using Morv::HapticIOSInterface;
using platform::RecordingIOSHapticPlugin;
using Calls = std::vector<std::string>;

// Calls each entry point and compares the plugin double's record with the expected function names
// and arguments. The double is used through static functions, so its record and its support answer
// are shared state, and the answer is changed between two queries to show that it is asked for
// each time. The second test sends the same operations through the manager.
TEST(HapticIOSInterfaceTest, EachOperationCallsItsPluginFunction) {
    HapticIOSInterface::hapticEnable();
    HapticIOSInterface::hapticFeedback(7);
    EXPECT_TRUE(HapticIOSInterface::hapticIsSupport());
    RecordingIOSHapticPlugin::setSupported(false);
    EXPECT_FALSE(HapticIOSInterface::hapticIsSupport());
    HapticIOSInterface::hapticDisable();
    EXPECT_EQ(RecordingIOSHapticPlugin::calls(),
              (Calls{"_hapticEnable()", "_hapticFeedback(7)", "_hapticIsSupport()", "_hapticIsSupport()",
                     "_hapticDisable()"}));
}

// Adds the engine set-up that the manager needs; the plain entry points above run without it.
class HapticIOSManagerTest : public testing_support::EngineTest {};

TEST_F(HapticIOSManagerTest, TheManagerOnIOSPassesEveryKindsNumberAndItsSwitches) {
    auto& haptics = platform::SceneObject::create("Haptics").addComponent<Morv::HapticManager>();
    haptics.setBackend(std::make_shared<Morv::IOSHapticBackend>());
    haptics.enable();
    Calls expected = {"_hapticEnable()"};
    // The nine kinds go out as their own numbers, 0 to 8, with none left out or mapped as on
    // Android.
    for (int kind = 0; kind <= 8; ++kind) {
        Morv::HapticManager::Feedback(static_cast<Morv::HapticFeedbackType>(kind));
        expected.push_back("_hapticFeedback(" + std::to_string(kind) + ")");
    }
    EXPECT_TRUE(haptics.isSupport());
    haptics.disable();
    // The switch blocks the heavy feedback inside the manager, so it leaves no entry in the
    // record.
    haptics.setIsActive(false);
    Morv::HapticManager::Feedback(Morv::HapticFeedbackType::FeedbackHeavy);
    // Just one support query, from isSupport(). No frames run here, so the manager's own query at
    // its start has not been made.
    expected.push_back("_hapticIsSupport()");
    expected.push_back("_hapticDisable()");
    EXPECT_EQ(RecordingIOSHapticPlugin::calls(), expected);
}

}  // namespace
