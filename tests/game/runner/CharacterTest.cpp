// The runner character: the idle state on the first load, running from the first touch, the end of the
// last road, obstacles and the retry after death, the victory state, and the light.

#include "game/runner/Character.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Dispatcher.h"
#include "framework/core/FSM.h"
#include "framework/core/MorvExtensions.h"
#include "game/runner/CharacterAI.h"
#include "game/runner/CharacterFSM.h"
#include "game/runner/InputComponent.h"
#include "game/runner/SplineRoadController.h"
#include "game/shared/CharacterSO.h"
#include "game/shared/Events.h"
#include "game/shared/EvolveGateSO.h"
#include "game/shared/ICollectable.h"
#include "game/shared/IObstacle.h"
#include "game/stack/StackSystem.h"
#include "platform/animator/Animator.h"
#include "platform/animator/AnimatorController.h"
#include "platform/animator/StringHash.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Instantiator.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/graphics/Light.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/storage/Resources.h"
#include "support/EngineTest.h"
#include "support/RoadTestSupport.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;
using platform::SceneObject;

// Counts the level events it hears.
class LevelEvents : public platform::Component {
  public:
    // The tests compare these counts with exact numbers, so an event sent twice fails them as
    // surely as one that is missing.
    int failed = 0, completed = 0, ended = 0;
    void onEnable() override {
        Morv::MorvExtensions::addListener(this, Events::LEVEL_FAILED, &LevelEvents::onFailed);
        Morv::MorvExtensions::addListener(this, Events::LEVEL_COMPLETED, &LevelEvents::onCompleted);
        Morv::MorvExtensions::addListener(this, Events::END_OF_LEVEL, &LevelEvents::onEnded);
    }
    void onFailed(SceneObject*, LevelEndEvent&) { ++failed; }
    void onCompleted(SceneObject*, LevelEndEvent&) { ++completed; }
    void onEnded(SceneObject*, LevelEndEvent&) { ++ended; }
};

// A bare obstacle with no scene object or collider. Tests hand it straight to onObstacleInteract,
// so no collision has to be simulated.
class Spike : public IObstacle {
  public:
    float value() const override { return 0.0f; }
    ObstacleType type() const override { return ObstacleType::Spike; }
};

// Counts messages whose whole text equals the given one. A message that merely contains it is not
// counted.
int count(const LogCapture& log, const std::string& text) {
    std::vector<std::string> texts = log.texts();
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

// A runner on one road from z 10 to z 60, driven by scripted touches. With a start offset of 3 the
// runner stands at z 13 and has 47 units to run.
class CharacterTest : public testing_support::EngineTest {
  protected:
    CharacterTest() : input(&script) {
        engine.addSystem(input);
        // The dispatcher is created before the listener, because the listener registers for its
        // events in onEnable.
        SceneObject::create("Dispatcher").addComponent<Morv::Dispatcher>();
        events = &SceneObject::create("Listener").addComponent<LevelEvents>();
        road = &runner_test::straightRoad("Road1", {0, 0, 10}, {0, 0, 60});
        runner_test::roadManager({road});
        settings = std::make_shared<CharacterSO>();
        settings->speed = 30.0f;
        settings->distanceOffset = 3.0f;
        settings->attachLightToCharacter = false;
    }
    // The engine belongs to the base class and outlives this fixture's members, so the input
    // system has to be taken out before it is destroyed.
    ~CharacterTest() override { engine.removeSystem(input); }

    // A runner as its template builds it: every component in place before any of them wakes.
    Character& makeRunner() {
        SceneObject& runner = SceneObject::create("Runner");
        runner.setActive(false);
        runner.addComponent<CharacterFSM>();
        runner.addComponent<SplineRoadController>();
        runner.addComponent<InputComponent>();
        auto& body = runner.addComponent<platform::Animator>();
        body.setController(platform::AnimatorController::loadFile(platform::Resources::assetsRoot() +
                                                                  "/animators/Runner.json"));
        SceneObject::create("Body", &runner.transform());
        Character& character = runner.addComponent<Character>();
        runner.setActive(true);
        return character;
    }
    Morv::AI::FSM& fsm(Character& character) { return *character.fsm(); }
    // Needs an active state. On a first load there is none straight after initialize: one frame
    // has to run before this may be called.
    int stateOf(Character& character) { return fsm(character).activeState()->stateID(); }
    int animatorState(Character& character) {
        return character.getComponent<platform::Animator>()->currentState(0).nameHash;
    }
    SplineRoadController& controller(Character& character) {
        return *character.getComponent<SplineRoadController>();
    }
    // Presses on the next scripted frame, releases one frame later, and runs both frames, so no
    // touch is left pending when it returns. Reading nextFrame first lets a test tap at any point
    // of its run.
    void tap() {
        int at = script.nextFrame();
        script.press(at, {500, 500});
        script.release(at + 1, {500, 500});
        frames(2);
    }

    // Declared before the input system, which is given its address: members are built in this
    // order and destroyed in reverse, so the script outlives its reader.
    platform::ScriptedInput script;
    platform::InputSystem input;
    LevelEvents* events = nullptr;
    platform::RoadGenerator* road = nullptr;
    std::shared_ptr<CharacterSO> settings;
};

// On a first load initialize only prepares the machine. The first frame starts it and the second
// has the controller place the runner, which is why other tests run two frames before they tap.
TEST_F(CharacterTest, FirstLoadEntersIdleOnceAndTheControllerPlacesTheRunner) {
    Character& character = makeRunner();
    LogCapture log;
    character.initialize(settings, nullptr);
    EXPECT_FALSE(fsm(character).isInitialized());
    frames(1);  // the machine starts, enters Idle by itself, then runs its onInitilized callback
    EXPECT_EQ(count(log, "[CharacterIdleAI::onEnter]"), 1);
    // The callback asks for Idle although the machine is already in it. The request is refused
    // with this message, which shows both that the callback ran and that Idle was not entered
    // twice.
    EXPECT_EQ(count(log, "FSM::changeState Already same state: CharacterIdleAI"), 1);
    EXPECT_EQ(stateOf(character), static_cast<int>(CharacterAI::Idle));
    // The callback is empty once it has run, so it cannot fire again on a later frame.
    EXPECT_FALSE(fsm(character).onInitilized);

    frames(1);
    // The road starts at z 10 and distanceOffset is 3, so the runner belongs at z 13.
    EXPECT_LT(glm::length(character.transform().position() - glm::vec3(0, 0, 13)), 1e-4f);
    EXPECT_EQ(count(log, "[CharacterIdleAI::onEnter]"), 1);
}

TEST_F(CharacterTest, TheFirstTouchStartsTheRunState) {
    Character& character = makeRunner();
    character.initialize(settings, nullptr);
    frames(2);
    // Capturing starts only now, so the messages of the first load stay out of the exact
    // comparison below.
    LogCapture log;
    tap();
    EXPECT_EQ(stateOf(character), static_cast<int>(CharacterAI::Run));
    // The whole log is compared: a second entry into Run, or a refused change on the release
    // frame, would add a line and fail here.
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"[CharacterRunAI::onEnter]"}));
    EXPECT_TRUE(character.getComponent<platform::Animator>()->getBool("run"));
    frames(20);  // past the animator's 0.15-second fade
    EXPECT_EQ(animatorState(character), platform::stringToHash("run"));
    EXPECT_GT(character.transform().position().z, 13.0f);
}

// At 30 units per second the 47 units take about 1.57 seconds. The frames run on past that point,
// so an end reported again on each later frame would show in the count.
TEST_F(CharacterTest, TheEndOfTheLastRoadStopsTheRunnerAndEndsTheLevelOnce) {
    Character& character = makeRunner();
    character.initialize(settings, nullptr);
    frames(2);
    tap();
    frames(120);  // 47 units at 30 per second
    EXPECT_EQ(events->ended, 1);
    EXPECT_FALSE(controller(character).isActive());
    // The end of the road does not change the state: the level end moves a running character.
    EXPECT_EQ(stateOf(character), static_cast<int>(CharacterAI::Run));
    // Reaching the end of the road is neither a win nor a loss. LEVEL_COMPLETED goes out with the
    // Victory state, which this test does not enter.
    EXPECT_EQ(events->failed + events->completed, 0);
}

TEST_F(CharacterTest, AnObstacleSendsOneLevelFailedAndRetryingStandsTheRunnerUpAgain) {
    Character& character = makeRunner();
    character.initialize(settings, nullptr);
    frames(2);
    tap();
    frames(10);

    LogCapture log;
    Spike spike;
    // No frame runs between this call and the checks after it: the state change, the event and the
    // stopped controller must all happen inside the call.
    character.onObstacleInteract(spike);
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"[CharacterDeadAI::onEnter]"}));
    EXPECT_EQ(events->failed, 1);
    EXPECT_EQ(stateOf(character), static_cast<int>(CharacterAI::Dead));
    EXPECT_FALSE(controller(character).isActive());
    // Compared exactly after 60 frames, since with the controller inactive nothing may move the
    // fallen runner even slightly.
    glm::vec3 fellAt = character.transform().position();
    frames(60);
    EXPECT_EQ(character.transform().position(), fellAt);
    EXPECT_EQ(animatorState(character), platform::stringToHash("dead"));

    log.clear();
    // A second hit requests the state the runner is already in. The machine refuses it, so Dead is
    // not entered again and LEVEL_FAILED is not repeated.
    character.onObstacleInteract(spike);
    EXPECT_EQ(log.texts(),
              (std::vector<std::string>{"FSM::changeState Already same state: CharacterDeadAI"}));
    EXPECT_EQ(events->failed, 1);

    // Retry: the same runner is initialized for the level again.
    log.clear();
    // The machine is already running, so Idle is entered within this call, unlike the first load,
    // which needs a frame.
    character.initialize(settings, nullptr);
    EXPECT_EQ(stateOf(character), static_cast<int>(CharacterAI::Idle));
    EXPECT_EQ(count(log, "[CharacterIdleAI::onEnter]"), 1);
    // initialize puts the runner at the origin and resets the travelled distance to 3. The
    // controller moves it to z 13 on the next frame.
    EXPECT_EQ(character.transform().position(), glm::vec3(0.0f));
    EXPECT_TRUE(controller(character).isActive());
    EXPECT_EQ(controller(character).currentDistance(), 3.0f);
    frames(1);
    EXPECT_EQ(animatorState(character), platform::stringToHash("idle"));
    EXPECT_LT(glm::length(character.transform().position() - glm::vec3(0, 0, 13)), 1e-4f);
    tap();
    EXPECT_EQ(stateOf(character), static_cast<int>(CharacterAI::Run));
    EXPECT_EQ(events->failed, 1);
}

TEST_F(CharacterTest, VictoryStopsTurnsAboutTheUpAxisAndCompletesTheLevel) {
    Character& character = makeRunner();
    character.initialize(settings, nullptr);
    frames(2);
    tap();
    frames(5);
    // Taken before the state changes, as the reference for the half turn checked below.
    glm::quat facing = character.transform().rotation();
    LogCapture log;
    fsm(character).switchState(static_cast<int>(CharacterAI::Victory));
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"[CharacterVictoryAI::onEnter]"}));
    EXPECT_EQ(events->completed, 1);
    EXPECT_FALSE(controller(character).isActive());
    frames(40);
    glm::vec3 forward = character.transform().forward();
    // The old facing applied to the z axis gives the old forward direction. After a half turn
    // about the up axis x and z are negated, while up still points along y.
    glm::vec3 before = facing * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.x, -before.x, 1e-4f);
    EXPECT_NEAR(forward.z, -before.z, 1e-4f);
    EXPECT_NEAR(character.transform().up().y, 1.0f, 1e-4f);
    EXPECT_EQ(animatorState(character), platform::stringToHash("victory"));
}

TEST_F(CharacterTest, TheLightFollowsTheRunnerOnlyWhenTheSettingsAskForIt) {
    SceneObject& sun = SceneObject::create("Sun");
    auto& light = sun.addComponent<platform::Light>();
    sun.transform().setPosition({3, 10, -4});
    sun.transform().setEulerAngles({50, -30, 0});
    glm::quat authored = sun.transform().rotation();

    Character& kept = makeRunner();
    kept.initialize(settings, nullptr);
    EXPECT_EQ(sun.transform().parent(), nullptr);

    // Both runners are given this same settings object. The first was initialized while the flag
    // was off, and only the second sees it on.
    settings->attachLightToCharacter = true;
    Character& carrying = makeRunner();
    EXPECT_EQ(carrying.lightInfo().light.get(), &light);
    sun.transform().setEulerAngles({10, 10, 10});  // the stored rotation is the one taken when created
    carrying.initialize(settings, nullptr);
    EXPECT_EQ(sun.transform().parent(), &carrying.transform());
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared: it is close to 1 when the rotations match.
    EXPECT_GT(std::abs(glm::dot(sun.transform().rotation(), authored)), 1.0f - 1e-6f);
    EXPECT_LT(glm::length(sun.transform().position() - glm::vec3(3, 10, -4)), 1e-4f);

    carrying.dropLight();
    EXPECT_EQ(sun.transform().parent(), nullptr);
}

}  // namespace

namespace {

// The pose of the authored runner's limbs, to tell its animations apart.
std::vector<float> pose(platform::Transform& runner) {
    std::vector<float> values;
    for (const char* part : {"Body", "Body/Hips", "Body/Hips/ArmL", "Body/Hips/ArmR", "Body/Hips/LegL"}) {
        platform::Transform& t = *runner.find(part);
        glm::vec3 angles = t.localEulerAngles();
        // The height is scaled by 100 to weigh against degrees: a part 0.2 units lower counts as
        // 20, the same as a 20 degree turn.
        values.insert(values.end(), {angles.x, angles.y, angles.z, t.localPosition().y * 100.0f});
    }
    return values;
}

// Returns the largest difference of a single value, not a sum. Angles are compared the short way
// round: 359 and 1 differ by 358, which becomes 2. Both lists must come from pose(), so that they
// have equal length and order.
float difference(const std::vector<float>& a, const std::vector<float>& b) {
    float largest = 0.0f;
    for (size_t i = 0; i < a.size(); ++i) {
        float d = std::abs(a[i] - b[i]);
        largest = std::max(largest, std::min(d, 360.0f - d));
    }
    return largest;
}

TEST(RunnerTemplate, HoldsTheRunnersPartsAndFourDistinctAnimations) {
    platform::Engine engine;
    SceneObject& runner = platform::Instantiator::instantiate("templates/runner/Runner.json");
    ASSERT_NE(runner.getComponent<Character>(), nullptr);
    EXPECT_NE(runner.getComponent<CharacterFSM>(), nullptr);
    EXPECT_NE(runner.getComponent<SplineRoadController>(), nullptr);
    EXPECT_NE(runner.getComponent<InputComponent>(), nullptr);
    EXPECT_NE(runner.getComponentInChildren<StackSystem>(), nullptr);
    // The character must refer to the stack inside its own template, not merely have one somewhere
    // below it.
    EXPECT_EQ(runner.getComponent<Character>()->stackSystem(), runner.getComponentInChildren<StackSystem>());
    auto* animator = runner.getComponent<platform::Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->controller(), nullptr);

    std::vector<std::vector<float>> poses;
    for (std::string state : {"idle", "run", "dead", "victory"}) {
        animator->setBool("run", state == "run");  // else its authored transition leaves run for idle
        animator->play(state, -1, 0.0f);
        animator->evaluate(0.3f);
        // The values are copied out at once, because the next state poses the same transforms
        // again.
        poses.push_back(pose(runner.transform()));
    }
    // Compares each pair of the four states once, six pairs in all. At least one value has to
    // differ by more than 20 degrees, or by the equivalent 0.2 units of height.
    for (size_t a = 0; a < poses.size(); ++a)
        for (size_t b = a + 1; b < poses.size(); ++b)
            EXPECT_GT(difference(poses[a], poses[b]), 20.0f) << "states " << a << " and " << b;
}

}  // namespace

namespace {

// A cone as the runner's stack sees it.
class Cone : public ICollectable {
  public:
    float value() const override { return 1.0f; }
    CollectableType type() const override { return CollectableType::Cornet; }
};

// The authored runner on a road, with physics and the game's layers; frames of one fixed step.
class RunnerPickUpTest : public testing_support::EngineTest {
  protected:
    RunnerPickUpTest() : physics(platform::AssetDatabase::shared().physicsSettings()) {
        engine.addSystem(physics);
        SceneObject::create("Dispatcher").addComponent<Morv::Dispatcher>();
        runner_test::roadManager({&runner_test::straightRoad("Road1", {0, 0, 0}, {0, 0, 100})});
        character =
            platform::Instantiator::instantiate("templates/runner/Runner.json").getComponent<Character>();
        character->initialize(
            std::make_shared<CharacterSO>(),
            platform::AssetDatabase::shared().load<EvolveGateSO>("data/track/EvolveGateSO.json"));
        // One step starts the state machine and one places the runner on the road. With no touch
        // it stays in Idle, so it stands still for the tests.
        step(2);
    }
    // Physics leaves the engine before this member is destroyed. The asset database is shared
    // beyond the fixture, so what was loaded here is dropped explicitly.
    ~RunnerPickUpTest() override {
        engine.removeSystem(physics);
        platform::AssetDatabase::shared().unloadAll();
    }
    void step(int count) {
        for (int i = 0; i < count; ++i) engine.step(0.02f);
    }

    platform::PhysicsSystem physics;
    Character* character = nullptr;
};

// Covers the two ways a cone reaches the stack without physics: the event sent from an object
// unrelated to the runner, and the direct call on the character. Each must add exactly one node.
TEST_F(RunnerPickUpTest, APickedCollectableBecomesOneNodeOfTheRunnersStack) {
    StackSystem& stack = *character->stackSystem();
    Cone cone;
    // A stack node that touched a collectable announces it to everyone.
    platform::Transform& node = SceneObject::create("Node").transform();
    Morv::MorvExtensions::dispatchEvent(node, CollectablePickedEvent(Events::COLLECTABLE_PICKED, &cone));
    EXPECT_EQ(stack.nodeCount(), 1);
    character->onItemCollect(cone);
    EXPECT_EQ(stack.nodeCount(), 2);
}

TEST_F(RunnerPickUpTest, ACollectableTheRunnerRunsIntoIsPickedOnce) {
    glm::vec3 feet = character->transform().position();
    SceneObject& collectable = platform::Instantiator::instantiate("templates/track/CornetCollectable.json");
    collectable.transform().setPosition(feet);
    // Tells whether the object still exists after the steps. The plain reference must not be used
    // then, as the pick-up destroys the collectable.
    platform::Ref<SceneObject> placed(&collectable);
    // The collectable lies at the feet of a standing runner, so they overlap from the start.
    // Several steps give a repeated pick-up the chance to show as a second node.
    step(3);
    EXPECT_EQ(character->stackSystem()->nodeCount(), 1);
    EXPECT_FALSE(placed.alive());
}

}  // namespace
