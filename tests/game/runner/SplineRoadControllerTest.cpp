// The road controller: following a road and moving on to the next, steering by drag with the screen-width
// factor and the clamp, the sideways smoothing, and waiting for a road that is not built yet.

#include "game/runner/SplineRoadController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/runner/ControllerDelegate.h"
#include "game/runner/InputComponent.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/Screen.h"
#include "support/EngineTest.h"
#include "support/RoadTestSupport.h"

namespace {

using platform::SceneObject;

// Journals the controller's reports and answers the end of a road the way the character does.
class RoadJournal : public platform::Component, public ControllerDelegate {
  public:
    std::vector<std::string> calls;

    void onFirstTouch() override { calls.push_back("firstTouch"); }
    void onMoving() override { calls.push_back("moving"); }
    void onIdle() override { calls.push_back("idle"); }
    void onSwitchRoad() override {
        calls.push_back("switchRoad");
        getComponent<SplineRoadController>()->switchToNextSpline();
    }
    void onEndRoad() override {
        calls.push_back("endRoad");
        getComponent<SplineRoadController>()->stop();
    }
};

// The tests drive the runner either with scripted pointer input played by the engine's frames, or
// by calling touchDown, touchHold and onInputUpdate directly with an exact drag and time step.
class SplineRoadControllerTest : public testing_support::EngineTest {
  protected:
    SplineRoadControllerTest() : input(&script) {
        // The input system is a member of this fixture while the engine is inherited and outlives
        // it, so the destructor has to take the system out before the members go.
        engine.addSystem(input);
        // As a template builds it: the components find each other when the object wakes.
        SceneObject& runner = SceneObject::create("Runner");
        runner.setActive(false);
        controller = &runner.addComponent<SplineRoadController>();
        inputComponent = &runner.addComponent<InputComponent>();
        journal = &runner.addComponent<RoadJournal>();
        runner.setActive(true);
    }
    ~SplineRoadControllerTest() override {
        engine.removeSystem(input);
        // Some tests set the screen size, which is shared state; without the reset a later test
        // would steer with a leftover width.
        platform::Screen::resetState();
    }

    // speed, hSpeed, hMovementDistance, smoothTime, distanceOffset
    void start(ControlTuple tuple = {15.0f, 0.1f, 7.0f, 0.1f, 3.0f}) {
        // The journal is the delegate, so road ends get the answers written above. A second call
        // starts over: the target and the smoothed offset return to zero, which tests with two
        // runs rely on.
        controller->initialize(*journal, tuple);
    }

    platform::ScriptedInput script;
    platform::InputSystem input;
    SplineRoadController* controller = nullptr;
    InputComponent* inputComponent = nullptr;
    RoadJournal* journal = nullptr;
};

TEST_F(SplineRoadControllerTest, DistancePastTheRoadEndCarriesTheRemainderToTheNextRoad) {
    auto& first = runner_test::straightRoad("Road1", {0, 0, 0}, {0, 0, 100});
    auto& second = runner_test::straightRoad("Road2", {5, 0, 100}, {5, 0, 160});
    runner_test::roadManager({&first, &second});
    start({4.0f, 0.1f, 7.0f, 0.0f, 98.0f});
    // Forward movement needs a touch first. A direct touchDown reports "moving" but no
    // "firstTouch", which is why the list below begins with "moving".
    controller->touchDown({0, 0, 0});
    glm::vec3 before = controller->transform().position();

    // 98 + 4 x 1 s = 102 on a road of 100: the next road starts at 2, and nothing is placed in this frame.
    controller->onInputUpdate(1.0f);
    EXPECT_EQ(journal->calls, (std::vector<std::string>{"moving", "switchRoad"}));
    EXPECT_NEAR(controller->currentDistance(), 2.0f, 1e-3f);
    EXPECT_NEAR(controller->roadLength(), 60.0f, 1e-3f);
    EXPECT_EQ(controller->transform().position(), before);

    // 2 + 4 x 1 s = 6 on a road that begins at z = 100, so the runner stands at z = 106, on the
    // second road's line at x = 5.
    controller->onInputUpdate(1.0f);
    EXPECT_NEAR(controller->currentDistance(), 6.0f, 1e-3f);
    glm::vec3 onSecond = controller->transform().position();
    EXPECT_NEAR(onSecond.x, 5.0f, 1e-3f);
    EXPECT_NEAR(onSecond.z, 106.0f, 1e-3f);
}

// At speed 60 a frame of 1/60 s covers 1 unit, so the road of 10 entered at 3 ends after about 7
// frames. The 12 frames run past that, and a second report would show up as a further "endRoad".
TEST_F(SplineRoadControllerTest, TheLastRoadsEndIsReportedOnceAndStopsEverything) {
    auto& only = runner_test::straightRoad("Road1", {0, 0, 0}, {0, 0, 10});
    runner_test::roadManager({&only});
    start({60.0f, 0.1f, 7.0f, 0.1f, 3.0f});
    script.press(0, {500, 400});
    script.release(1, {500, 400});
    frames(12);
    EXPECT_EQ(journal->calls, (std::vector<std::string>{"firstTouch", "moving", "idle", "endRoad"}));
    EXPECT_FALSE(controller->isActive());
    EXPECT_FALSE(inputComponent->isActive());

    // Touches after the end do nothing until the next level initializes the controller again.
    glm::vec3 stoppedAt = controller->transform().position();
    script.press(script.nextFrame(), {500, 400});
    script.move(script.nextFrame() + 1, {900, 400});
    frames(5);
    EXPECT_EQ(journal->calls.size(), 4u);
    EXPECT_EQ(controller->transform().position(), stoppedAt);
}

TEST_F(SplineRoadControllerTest, ReleasingKeepsTheRunnerRunning) {
    auto& only = runner_test::straightRoad("Road1", {0, 0, 0}, {0, 0, 100});
    runner_test::roadManager({&only});
    start({60.0f, 0.1f, 7.0f, 0.1f, 3.0f});
    script.press(0, {500, 400});
    script.release(1, {500, 400});
    frames(2);
    float released = controller->currentDistance();
    frames(30);
    // 30 frames of 1/60 s at speed 60 make 30 units. The road starts at the origin and runs along
    // z, so the runner's z equals its distance.
    EXPECT_NEAR(controller->currentDistance(), released + 30.0f, 1e-3f);
    EXPECT_NEAR(controller->transform().position().z, released + 30.0f, 1e-3f);
}

TEST_F(SplineRoadControllerTest, BeforeTheFirstPressTheRunnerIsHeldAtTheStartDistance) {
    // The road starts at z = 20, not at the origin, so a held position of 20 + 3 = 23 shows that
    // the distance is measured along the road. Moving at speed 15 would add 0.25 per frame, far
    // outside the tolerance.
    auto& only = runner_test::straightRoad("Road1", {0, 0, 20}, {0, 0, 120});
    runner_test::roadManager({&only});
    start({15.0f, 0.1f, 7.0f, 0.1f, 3.0f});
    for (int frame = 0; frame < 3; ++frame) {
        controller->transform().setPosition({40, 2, -9});  // as the idle state's reset to the origin would
        frames(1);
        EXPECT_LT(glm::length(controller->transform().position() - glm::vec3(0, 0, 23)), 1e-4f);
        EXPECT_FALSE(controller->forwardMovementEnabled());
    }
}

// The target is a share of the road's width, and a drag counts relative to the screen: 100 pixels
// give 0.16 at 1080 wide and twice that at 540, where they are twice the share of the screen.
TEST_F(SplineRoadControllerTest, HorizontalDragScalesWithTheScreenWidth) {
    runner_test::roadManager({&runner_test::straightRoad("Road1", {0, 0, 0}, {0, 0, 100})});
    struct Case {
        int width;
        float expected;
    };
    for (Case c : {Case{1080, 0.16f}, Case{540, 0.32f}}) {
        platform::Screen::setSize(c.width, 1920);
        start();
        EXPECT_EQ(controller->targetCross(), 0.0f);
        // Only the horizontal part of the drag steers.
        controller->touchHold({100, 35, 0});
        EXPECT_NEAR(controller->targetCross(), c.expected, 1e-6f) << c.width << " pixels wide";
    }
}

TEST_F(SplineRoadControllerTest, ADragThroughThePointerMovesTheTargetByTheFramesMovement) {
    runner_test::roadManager({&runner_test::straightRoad("Road1", {0, 0, 0}, {0, 0, 100})});
    platform::Screen::setSize(1080, 1920);
    start();
    // The pointer goes right by 100 pixels, then back by 50: 0.16, then 0.16 - 0.08 = 0.08. Adding
    // the distance from the press point each frame would give 0.24 instead. The vertical movement
    // of 20 and 180 pixels has no effect.
    script.press(0, {300, 500});
    script.move(1, {400, 520});
    script.move(2, {350, 700});
    frames(2);
    EXPECT_NEAR(controller->targetCross(), 0.16f, 1e-6f);
    frames(1);
    EXPECT_NEAR(controller->targetCross(), 0.08f, 1e-6f);
}

TEST_F(SplineRoadControllerTest, SidewaysOffsetNeverExceedsHalfTheWidth) {
    runner_test::roadManager({&runner_test::straightRoad("Road1", {0, 0, 0}, {0, 0, 1000})});
    platform::Screen::setSize(1080, 1920);
    start({15.0f, 0.1f, 7.0f, 0.1f, 3.0f});
    script.press(0, {0, 500});
    // Each step right is worth 1.6 before the clamp and each step left 3.2, so the target hits the
    // limit in one frame both ways. The pointer ends at 40000 - 40 x 2000 = -40000 pixels.
    for (int frame = 1; frame <= 40; ++frame) script.move(frame, {frame * 1000.0f, 500});
    for (int frame = 41; frame <= 80; ++frame) script.move(frame, {40000.0f - (frame - 40) * 2000.0f, 500});
    // The road lies on x = 0, so the runner's x is its sideways offset: at most 0.5 x 7 = 3.5. The
    // widest value is kept to show that the limit is really reached, not just respected.
    float widest = 0.0f;
    for (int frame = 0; frame <= 80; ++frame) {
        frames(1);
        EXPECT_LE(std::abs(controller->targetCross()), 0.5f);
        widest = std::max(widest, std::abs(controller->transform().position().x));
        EXPECT_LE(std::abs(controller->transform().position().x), 3.5f + 1e-4f);
    }
    EXPECT_NEAR(widest, 3.5f, 1e-3f);
    EXPECT_EQ(controller->targetCross(), -0.5f);
}

TEST_F(SplineRoadControllerTest, SmoothTimeZeroSnapsAndOneEasesWithoutOvershoot) {
    runner_test::roadManager({&runner_test::straightRoad("Road1", {0, 0, 0}, {0, 0, 1000})});
    platform::Screen::setSize(1080, 1920);

    // Speed 0 leaves only the sideways movement. 250 pixels at 1080 wide give 0.4, below the clamp
    // of 0.5, so the clamp plays no part in the result.
    start({0.0f, 0.1f, 7.0f, 0.0f, 3.0f});
    controller->touchHold({250, 0, 0});  // target 0.4
    controller->onInputUpdate(kFrame);   // the spring's shortest time, 0.1 ms, is far below a frame
    EXPECT_NEAR(controller->cross(), 0.4f, 1e-4f);
    EXPECT_NEAR(controller->transform().position().x, 0.4f * 7.0f, 1e-3f);

    start({0.0f, 0.1f, 7.0f, 1.0f, 3.0f});
    controller->touchHold({250, 0, 0});
    controller->onInputUpdate(kFrame);
    float first = controller->cross();
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 0.01f);
    float previous = first;
    for (int frame = 0; frame < 600; ++frame) {
        controller->onInputUpdate(kFrame);
        EXPECT_GE(controller->cross(), previous);
        EXPECT_LE(controller->cross(), 0.4f);
        previous = controller->cross();
    }
    EXPECT_NEAR(controller->cross(), 0.4f, 1e-3f);
}

TEST_F(SplineRoadControllerTest, ARoadNotBuiltYetIsWaitedFor) {
    // The last argument leaves the road unbuilt. initialize accepts that and holds back the
    // controller and its input component until the splines exist, then completes the start without
    // a second call.
    auto& unbuilt = runner_test::straightRoad("Road1", {0, 0, 0}, {0, 0, 50}, false);
    runner_test::roadManager({&unbuilt});
    start({15.0f, 0.1f, 7.0f, 0.1f, 4.0f});
    EXPECT_FALSE(controller->isActive());
    EXPECT_FALSE(inputComponent->isActive());

    frames(1);  // the generator builds its splines on its first update
    EXPECT_TRUE(controller->isActive());
    EXPECT_TRUE(inputComponent->isActive());
    EXPECT_NEAR(controller->roadLength(), 50.0f, 1e-3f);
    EXPECT_EQ(controller->currentDistance(), 4.0f);
}

TEST_F(SplineRoadControllerTest, InitializingARoadThatIsNotBuiltIsAProgrammingError) {
    auto& unbuilt = runner_test::straightRoad("Road1", {0, 0, 0}, {0, 0, 50}, false);
    controller->bringSpline(&unbuilt);
    try {
        controller->initializeRoad();
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "[Controller::initializeRoad] Road generator is not initialized yet!");
    }
}

TEST_F(SplineRoadControllerTest, TheRoadsSplineIsTheFirstActiveOneNamedWithPath) {
    SceneObject& road = SceneObject::create("Road");
    auto& generator = road.addComponent<platform::RoadGenerator>();
    // The children come in an order that separates the rules: a name without Path, an inactive
    // match, the expected one, and a later match that must lose to it.
    SceneObject::create("Border", &road.transform()).addComponent<platform::Spline>();
    SceneObject& hidden = SceneObject::create("HiddenPath", &road.transform());
    hidden.addComponent<platform::Spline>();
    hidden.setActive(false);
    auto& path = SceneObject::create("MainPath", &road.transform()).addComponent<platform::Spline>();
    SceneObject::create("SecondPath", &road.transform()).addComponent<platform::Spline>();

    EXPECT_EQ(controller->bringSpline(&generator), &path);
    EXPECT_EQ(controller->spline(), &path);

    SceneObject& bare = SceneObject::create("Bare");
    auto& none = bare.addComponent<platform::RoadGenerator>();
    SceneObject::create("Border", &bare.transform()).addComponent<platform::Spline>();
    // A road without a match clears the spline of the road before it, so no stale path stays
    // current.
    EXPECT_EQ(controller->bringSpline(&none), nullptr);
    EXPECT_EQ(controller->spline(), nullptr);
}

TEST_F(SplineRoadControllerTest, ARoadWithoutAPathIsReportedAndNotRun) {
    SceneObject& bare = SceneObject::create("Bare");
    auto& generator = bare.addComponent<platform::RoadGenerator>();
    runner_test::roadManager({&generator});
    platform::LogCapture log;
    start();
    EXPECT_TRUE(log.contains(
        platform::LogLevel::Error,
        "[SplineRoadController::initialize] The current road has no spline named with \"Path\"!"));
    EXPECT_FALSE(controller->isActive());
    // Direct calls still reach an inactive controller: the touch is reported, but the update
    // reports neither a switch nor an end, as there is no path to run on.
    controller->touchDown({0, 0, 0});
    controller->onInputUpdate(1.0f);
    EXPECT_EQ(journal->calls, (std::vector<std::string>{"moving"}));
}

}  // namespace
