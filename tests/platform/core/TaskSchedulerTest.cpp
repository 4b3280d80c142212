/*
 * Steps coroutine tasks through the engine's scheduler frame by frame and checks when they resume,
 * when they end and that their locals are destroyed with them. The tests start coroutines on a
 * component, advance with frames(), and read the traces left in a shared log, in variables passed
 * by pointer or in the live count of Local. Starting a task runs it up to its first wait inside
 * the call, so its first effects show before any frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Tween.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TaskScheduler.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

struct Host : Component {};

// Counts live instances so that tests see a stopped task's locals destroyed.
struct Local {
    // One count for the whole test program, so a test that expects exactly 1 relies on the tasks
    // of earlier tests being gone.
    static inline int alive = 0;
    Local() { ++alive; }
    ~Local() { --alive; }
};

class Tasks : public testing_support::EngineTest {
  protected:
    Host& host = SceneObject::create("Host").addComponent<Host>();
    std::vector<std::string> log;
};

Task C_Frames(std::vector<std::string>& log) {
    log.push_back("a");
    co_await nextFrame();
    log.push_back("b");
    co_await nextFrame();
    log.push_back("c");
}

TEST_F(Tasks, RunsToFirstWaitAtOnceThenOnceAFrame) {
    TaskHandle h = host.startTask(C_Frames(log));
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(engine.tasks().isRunning(h));
    frames(1);
    EXPECT_EQ(log.size(), 2u);
    frames(1);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_FALSE(engine.tasks().isRunning(h));
}

// Both branches stamp real time, so the game-time wait also shows how long the pause held it up.
Task C_Wait(double* resumedAt, bool realtime) {
    Local local;
    if (realtime)
        co_await realtimeSeconds(0.5);
    else
        co_await seconds(0.5);
    *resumedAt = Time::realtimeAsDouble();
}

// A result of -1 means not resumed yet. The paused second adds nothing to the game wait; 20 more
// frames of 0.025 s then supply its 0.5 s, so it resumes at 1.0 + 0.5 = 1.5 of real time.
TEST_F(Tasks, GameTimeWaitsStandStillAtTimeScaleZeroRealTimeDoesNot) {
    double game = -1, real = -1;
    host.startTask(C_Wait(&game, false));
    host.startTask(C_Wait(&real, true));
    Time::setTimeScale(0.0f);
    frames(40, 0.025f);  // 1 s of real time
    EXPECT_NEAR(real, 0.5, 1e-6);
    EXPECT_EQ(game, -1);
    Time::setTimeScale(1.0f);
    frames(20, 0.025f);
    EXPECT_NEAR(game, 1.5, 1e-6);
    EXPECT_EQ(Local::alive, 0);
}

Task C_Inner(std::vector<std::string>& log) {
    log.push_back("inner start");
    co_await nextFrame();
    log.push_back("inner end");
}

Task C_Outer(std::vector<std::string>& log) {
    log.push_back("outer start");
    co_await C_Inner(log);
    log.push_back("outer end");
}

// Awaiting a task runs it to its first wait at once, and its end resumes the parent in the same
// frame, so nesting costs no extra frame.
TEST_F(Tasks, NestedTaskResumesItsParentWhenItEnds) {
    host.startTask(C_Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

// Counts before it suspends, so ticks is 1 from the start plus 1 for each frame resumed. The loop
// has no exit, so Local goes only when the suspended coroutine is destroyed from outside.
Task C_Forever(int* ticks) {
    Local local;
    while (true) {
        ++*ticks;
        co_await nextFrame();
    }
}

TEST_F(Tasks, DeactivationAndDestructionStopTasksAndDestroyTheirLocals) {
    int ticks = 0;
    host.startTask(C_Forever(&ticks));
    EXPECT_EQ(Local::alive, 1);
    frames(2);
    EXPECT_EQ(ticks, 3);
    host.sceneObject().setActive(false);
    EXPECT_EQ(Local::alive, 0);
    host.sceneObject().setActive(true);
    frames(2);
    EXPECT_EQ(ticks, 3) << "a stopped task does not come back with its object";

    host.startTask(C_Forever(&ticks));
    Object::destroyImmediate(&host.sceneObject());
    EXPECT_EQ(Local::alive, 0);
}

TEST_F(Tasks, StopByHandleAndDisablingTheComponentAlone) {
    int ticks = 0;
    TaskHandle h = host.startTask(C_Forever(&ticks));
    host.setEnabled(false);
    frames(1);
    EXPECT_EQ(ticks, 2) << "disabling only the component keeps its tasks running";
    engine.tasks().stop(h);
    engine.tasks().stop(h);
    frames(1);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(Local::alive, 0);
}

Task C_StopSelf(Component& host, int* after) {
    Local local;
    co_await nextFrame();
    host.sceneObject().setActive(false);
    ++*after;  // still runs: the stop takes effect when the task next suspends
    co_await nextFrame();
    ++*after;
}

// Destroying the coroutine while its body still runs would take its locals away under it. The
// first frame brings after to 1; the other two would raise it to 2 if the task lived on.
TEST_F(Tasks, TaskThatDeactivatesItsOwnObjectIsStoppedSafely) {
    int after = 0;
    host.startTask(C_StopSelf(host, &after));
    frames(3);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(Local::alive, 0);
}

Task C_Throw() {
    co_await nextFrame();
    throw std::runtime_error("bad");
}

// Failures are reported in different ways: an exception from a task's body is logged and does not
// leave the frame, an inactive owner gives an error and an empty handle, and a destroyed owner
// makes start throw std::logic_error.
TEST_F(Tasks, MisuseAndFailures) {
    LogCapture capture;
    host.startTask(C_Throw());
    frames(1);
    EXPECT_TRUE(capture.contains(LogLevel::Error, "[TaskScheduler::tick] A task of 'Host' threw: bad"));

    host.sceneObject().setActive(false);
    EXPECT_FALSE(host.startTask(C_Frames(log)));
    EXPECT_TRUE(capture.contains(
        LogLevel::Error, "[TaskScheduler::start] Cannot start a task on 'Host': the object is inactive"));
    ObjectId gone = host.id();
    Object::destroyImmediate(&host.sceneObject());
    try {
        engine.tasks().start(gone, C_Frames(log));
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "[TaskScheduler::start] The owner component has been destroyed");
    }
}

// Starts a task from its own onDestroy, when nothing would stop the task again.
struct StartsTaskOnDestroy : Component {
    int ticks = 0;
    std::string error;
    void onDestroy() override {
        try {
            startTask(C_Forever(&ticks));
        } catch (const std::logic_error& e) {
            error = e.what();
        }
    }
};

TEST_F(Tasks, StartingATaskFromOnDestroyIsRefused) {
    auto& late = host.sceneObject().addComponent<StartsTaskOnDestroy>();
    Object::destroyImmediate(&late);
    EXPECT_EQ(late.error, "[TaskScheduler::start] The owner component has been destroyed");
    EXPECT_EQ(engine.tasks().runningCount(), 0u);
    EXPECT_EQ(Local::alive, 0);
}

// The flag is held by reference, so each check sees the test's current value; the variable must
// outlive the task.
Task C_Until(const bool& flag, std::vector<std::string>& log) {
    Local local;
    co_await waitUntil([&flag] { return flag; });
    log.push_back("flag");
    // A condition that already holds still waits for the next frame.
    co_await waitUntil([] { return true; });
    log.push_back("next");
}

// The second wait begins in the frame that logs "flag" but is first asked one frame later, so the
// two entries never share a frame.
TEST_F(Tasks, WaitUntilAsksItsConditionOncePerFrameFromTheNextFrameOn) {
    bool flag = false;
    TaskHandle h = host.startTask(C_Until(flag, log));
    frames(3);
    EXPECT_TRUE(log.empty());
    flag = true;
    frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"flag"});
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"flag", "next"}));
    EXPECT_FALSE(engine.tasks().isRunning(h));
    EXPECT_EQ(Local::alive, 0);
}

Task C_ThrowingCondition(std::vector<std::string>& log) {
    Local local;
    int asked = 0;
    co_await waitUntil([&]() -> bool {
        // The first frame's check returns false and the second one throws. The counter lives in
        // the suspended coroutine, so capturing it by reference holds across frames.
        if (++asked == 2) throw std::runtime_error("no answer");
        return false;
    });
    log.push_back("never");
}

TEST_F(Tasks, AConditionThatThrowsEndsItsTaskWithOneErrorAndTheFrameGoesOn) {
    LogCapture capture;
    TaskHandle h = host.startTask(C_ThrowingCondition(log));
    frames(4);
    EXPECT_FALSE(engine.tasks().isRunning(h));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Local::alive, 0);
    EXPECT_EQ(capture.texts(LogLevel::Error),
              std::vector<std::string>{"[TaskScheduler::tick] A task of 'Host' threw: no answer"});
}

Task C_Animate(Transform& t, std::vector<std::string>& log) {
    co_await Tween::moveLocalY(t, 2.0f, 0.5f);
    // The cast truncates, so "moved 2" also proves that the move landed on its end value: 1.99
    // would log 1.
    log.push_back("moved " + std::to_string(static_cast<int>(t.localPosition().y)));
    AnimationHandle forever = Tween::scale(t, glm::vec3(2), 0.1f).loops(-1);
    log.push_back("scaling");
    co_await forever;
    log.push_back("stopped");
}

TEST_F(Tasks, AwaitingAnAnimationResumesWhenItEndsOrIsStopped) {
    Transform& t = host.transform();
    host.startTask(C_Animate(t, log));
    frames(1, 0.25f);
    EXPECT_TRUE(log.empty());
    frames(1, 0.25f);  // the move ends in the animation phase, after the task phase of this frame
    EXPECT_TRUE(log.empty());
    frames(1, 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"moved 2", "scaling"}));
    // These 1.25 s cover twelve full loops of 0.1 s, yet the task stays suspended until stopAll,
    // which counts as an end for whoever awaits the handle.
    frames(5, 0.25f);
    EXPECT_EQ(log.size(), 2u) << "a looping animation never ends by itself";
    Tween::stopAll(t);
    frames(1);
    EXPECT_EQ(log.back(), "stopped");
}

}  // namespace
