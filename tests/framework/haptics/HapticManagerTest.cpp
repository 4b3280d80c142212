// The haptic call point: the class-wide Feedback reaches the instance's back-end unless switched off.

#include "framework/haptics/HapticManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

using Morv::HapticFeedbackType;
using Morv::HapticManager;

struct RecordingBackend : Morv::HapticBackend {
    std::vector<HapticFeedbackType> played;
    void hapticFeedback(HapticFeedbackType type) override { played.push_back(type); }
    bool hapticIsSupport() override { return true; }
    void hapticEnable() override {}
    void hapticDisable() override {}
};

class HapticManagerTest : public testing_support::EngineTest {};

TEST_F(HapticManagerTest, FeedbackWithoutAManagerDoesNothing) {
    ASSERT_EQ(HapticManager::instance(), nullptr);
    HapticManager::Feedback(HapticFeedbackType::FeedbackMedium);
}

TEST_F(HapticManagerTest, FeedbackReachesTheBackEndUnlessSwitchedOff) {
    auto& manager = platform::SceneObject::create("Haptics").addComponent<HapticManager>();
    auto backend = std::make_shared<RecordingBackend>();
    manager.setBackend(backend);

    HapticManager::Feedback(HapticFeedbackType::FeedbackMedium);
    HapticManager::Feedback(HapticFeedbackType::FeedbackError);
    manager.setIsActive(false);
    HapticManager::Feedback(HapticFeedbackType::FeedbackHeavy);
    manager.setIsActive(true);
    manager.setBackend(nullptr);  // the silent back-end again
    HapticManager::Feedback(HapticFeedbackType::FeedbackLight);

    EXPECT_EQ(backend->played,
              (std::vector{HapticFeedbackType::FeedbackMedium, HapticFeedbackType::FeedbackError}));
    EXPECT_FALSE(manager.backend().hapticIsSupport());
}

}  // namespace
