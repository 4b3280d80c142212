// The simulated progress: its steps, its waits above 0.8, and its ratio past 1.

#include "framework/scenes/FakeLoading.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace {

// Checks the made-up progress of a loading bar: how far one step goes at a given ratio, how long
// it must wait before the next, and that nothing caps the ratio. Waits are measured in game time,
// so the tests run engine frames to let them pass.
class FakeLoadingTest : public testing_support::EngineTest {};

TEST_F(FakeLoadingTest, StepsAreBigUpToHalfThenSmall) {
    const struct {
        float ratio;
        float min, max;
    } cases[] = {{0.0f, 0.1f, 0.15f}, {0.5f, 0.1f, 0.15f}, {0.51f, 0.01f, 0.03f}, {1.4f, 0.01f, 0.03f}};
    for (const auto& c : cases) {
        // The step varies within its range, so each ratio is tried 50 times. 0.5 still takes a big
        // step and 0.51 a small one.
        for (int i = 0; i < 50; ++i) {
            Morv::FakeLoading fake(c.ratio);
            const float step = fake.getFakePercentage() - c.ratio;
            ASSERT_GE(step, c.min - 1e-6f) << c.ratio;
            ASSERT_LE(step, c.max + 1e-6f) << c.ratio;
        }
    }
}

TEST_F(FakeLoadingTest, AboveEightTenthsEachStepWaitsAFewHundredthsOfGameTime) {
    Morv::FakeLoading fake(0.8f);
    frames(1);
    EXPECT_TRUE(fake.isReady());
    EXPECT_FLOAT_EQ(fake.waitForSec(), 0.0f);  // 0.8 itself still waits nothing
    EXPECT_TRUE(fake.isReady());

    fake.updateCurrentRatio(0.9f);
    EXPECT_TRUE(fake.isReady());
    const float wait = fake.waitForSec();
    EXPECT_GE(wait, 0.016f);
    EXPECT_LE(wait, 0.05f);
    EXPECT_FLOAT_EQ(fake.lastTime(), 1.0f / 60.0f);
    EXPECT_FALSE(fake.isReady());
    // Three frames of 1/60 s reach 0.05 s, the longest wait allowed, so whatever length was chosen
    // has run out.
    frames(3);  // 0.05 s
    EXPECT_TRUE(fake.isReady());

    fake.resetTimes();
    EXPECT_TRUE(fake.isReady());
}

TEST_F(FakeLoadingTest, TheRatioGrowsPastOne) {
    Morv::FakeLoading fake;
    for (int i = 0; i < 100; ++i) fake.getFakePercentage();
    EXPECT_GT(fake.currentRatio(), 1.0f);
    fake.restart(0.0f);
    EXPECT_FLOAT_EQ(fake.currentRatio(), 0.0f);
    EXPECT_FLOAT_EQ(fake.lastTime(), 0.0f);
}

}  // namespace
