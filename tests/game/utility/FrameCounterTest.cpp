/*
 * Runs a counting component for a few frames and compares a static frame count with its value at
 * the start.
 */
#include "game/utility/FrameCounter.h"

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "support/EngineTest.h"

namespace {

class FrameCounterTest : public testing_support::EngineTest {};

TEST_F(FrameCounterTest, CountsTheFramesInWhichItIsActiveAndNeverResets) {
    // The count is static and never reset, so only differences from this value can be tested.
    const int32_t before = FrameCounter::frameCount;
    platform::SceneObject& object = platform::SceneObject::create("Counter");
    object.addComponent<FrameCounter>();
    frames(5);
    EXPECT_EQ(FrameCounter::frameCount, before + 5);
    object.setActive(false);
    frames(3);
    EXPECT_EQ(FrameCounter::frameCount, before + 5);
    object.setActive(true);
    frames(2);
    EXPECT_EQ(FrameCounter::frameCount, before + 7);
}

}  // namespace
