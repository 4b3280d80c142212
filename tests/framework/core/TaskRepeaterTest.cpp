/*
 * Checks two ways of limiting work by game time: a repeater that runs its task by itself while
 * active, and an interval that runs it on request once enough time has passed. Frames of fixed
 * length drive the clock, and the repeater's runs are recorded with their times, so the tests can
 * compare the gaps.
 */
#include "framework/core/TaskRepeater.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/core/TaskInterval.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "support/EngineTest.h"

namespace repeater_test {

class Owner : public platform::Component {};

class TaskRepeaterTest : public testing_support::EngineTest {
  protected:
    // Frames of 0.05 s until `seconds` of game time have passed.
    void advance(float seconds) { frames(static_cast<int>(seconds / 0.05f + 0.5f), 0.05f); }

    platform::Component& owner = platform::SceneObject::create("Owner").addComponent<Owner>();
    std::vector<float> runs;
};

TEST_F(TaskRepeaterTest, ActivatedLateItRunsAtOnceThenOneIntervalRoundedUpToTheWakeUps) {
    Morv::TaskRepeater repeater(owner, 1.0f, [this] { runs.push_back(platform::Time::time()); });
    advance(3.0f);
    EXPECT_TRUE(runs.empty());  // off until activated
    repeater.activate();
    repeater.activate();  // already on: no second task
    // Three seconds have passed since construction, more than the interval of 1, so the task runs
    // inside activate() without waiting for a frame.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NEAR(runs[0], 3.0f, 1e-4f);
    advance(1.5f);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_GE(runs[1] - runs[0], 1.0f);
    // The task runs at wake-ups, so it may come up to 0.2 s late; the tiny extra absorbs float
    // rounding.
    EXPECT_LE(runs[1] - runs[0], 1.2f + 1e-4f);
}

TEST_F(TaskRepeaterTest, TheFirstRunWaitsOneIntervalFromConstructionAndDeactivateStopsIt) {
    Morv::TaskRepeater repeater(owner, 1.0f, [this] { runs.push_back(platform::Time::time()); });
    repeater.activate();
    EXPECT_TRUE(runs.empty());
    advance(1.25f);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_GE(runs[0], 1.0f);
    repeater.deactivate();
    advance(3.0f);
    EXPECT_EQ(runs.size(), 1u);
    repeater.setFrequency(0.5f);
    EXPECT_EQ(repeater.Frequency(), 0.5f);
    repeater.activate();
    // More than the new 0.5 s has passed since the last run, so reactivation runs the task at
    // once.
    EXPECT_EQ(runs.size(), 2u);
}

TEST_F(TaskRepeaterTest, ARepeaterDestroyedWhileActiveStopsItsTask) {
    {
        // An interval of 0 is due on activation, which gives the one run; leaving the block
        // destroys the repeater, and the frames after it add none.
        Morv::TaskRepeater repeater(owner, 0.0f, [this] { runs.push_back(platform::Time::time()); });
        repeater.activate();
    }
    advance(1.0f);
    EXPECT_EQ(runs.size(), 1u);
}

TEST_F(TaskRepeaterTest, IntervalRunsOnlyOnceThePeriodHasPassed) {
    int count = 0;
    Morv::TaskInterval limiter(owner, 1.0f, [&count] { ++count; });
    EXPECT_TRUE(limiter.requestTaskExecution());  // game time 0 is at least interval - 1
    EXPECT_FALSE(limiter.requestTaskExecution());
    advance(0.5f);
    EXPECT_FALSE(limiter.requestTaskExecution());
    advance(0.5f);
    // 0.5 + 0.5 makes 1 s since the first run: reaching the period is enough.
    EXPECT_TRUE(limiter.requestTaskExecution());
    EXPECT_EQ(count, 2);

    Morv::TaskInterval slow(owner, 5.0f, [&count] { ++count; });
    EXPECT_FALSE(slow.requestTaskExecution());  // game time 1 is below interval - 1
}

}  // namespace repeater_test
