// The animator wrapper: playing and restarting states, the trigger it resets, the parameters it keeps,
// following its own enabled state, and the line for an animator that is not active in the hierarchy.

#include "game/runner/AnimatorComponent.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/animator/Animator.h"
#include "platform/animator/AnimatorController.h"
#include "platform/animator/StringHash.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "support/EngineTest.h"

namespace {

using platform::SceneObject;

// The walk clip carries the object from z 0 to z 10 over one second, so a test can read playback
// progress from the object's position. The layer has no transitions: a state changes when play
// asks for it, and a set trigger stays set until something resets it, which the trigger test
// relies on.
std::shared_ptr<const platform::AnimatorController> controller() {
    auto document = nlohmann::json::parse(R"({
      "parameters": [{"name": "speedMultiplier", "type": "float", "default": 1},
                     {"name": "cycleOffset", "type": "float"}, {"name": "count", "type": "int"},
                     {"name": "grounded", "type": "bool"},
                     {"name": "jump", "type": "trigger"}, {"name": "wave", "type": "trigger"}],
      "clips": [{"name": "walk", "length": 1, "curves": [{"property": "position", "keys": [[0, 0, 0, 0], [1, 0, 0, 10]]}]}],
      "layers": [{"name": "Base", "defaultState": "stand",
                  "states": [{"name": "stand"}, {"name": "walk", "clip": "walk"}]}]})");
    std::vector<std::string> problems;
    auto loaded = platform::AnimatorController::fromJson(document, "test.json", problems);
    // EXPECT is used because ASSERT needs a function that returns void. A rejected document is
    // therefore reported here, and the test still goes on with whatever was loaded.
    EXPECT_TRUE(problems.empty());
    return loaded;
}

class AnimatorComponentTest : public testing_support::EngineTest {
  protected:
    AnimatorComponentTest()
        : object(SceneObject::create("Walker")),
          animator(object.addComponent<platform::Animator>()),
          wrapper(object.addComponent<AnimatorComponent>()) {
        // The controller goes in before the wrapper is given the animator, so states and
        // parameters can already be looked up by name when a test makes its first call.
        animator.setController(controller());
        wrapper.setAnimator(&animator);
    }
    // Members are built in this order whatever the initializer list says. The animator and the
    // wrapper are added to object, so object has to stay declared first.
    SceneObject& object;
    platform::Animator& animator;
    AnimatorComponent& wrapper;
};

TEST_F(AnimatorComponentTest, PlayingEnablesTheAnimatorAndResetRestartsTheState) {
    animator.setEnabled(false);
    wrapper.playAnimation("walk");
    EXPECT_TRUE(animator.enabled());
    EXPECT_EQ(wrapper.currentAnimationHash(), platform::stringToHash("walk"));
    frames(30);
    // The clip starts at z 0 and ends at 10, so a z above 4 proves that the state was both entered
    // and advanced by the frames.
    EXPECT_GT(object.transform().position().z, 4.0f);

    wrapper.stopAnimation();
    EXPECT_FALSE(animator.enabled());
    // Stopping also rewinds. The time is back at zero while the animator is disabled, before
    // resuming has a chance to touch it.
    EXPECT_EQ(animator.currentState(0).normalizedTime, 0.0f);
    wrapper.resumeAnimation();
    frames(1);
    // One frame after resuming, z is under 1 although it was above 4 before the stop. Had playback
    // continued from the old time, the object would have stayed beyond 4.
    EXPECT_LT(object.transform().position().z, 1.0f);
    wrapper.pauseAnimation();
    EXPECT_FALSE(animator.enabled());
}

TEST_F(AnimatorComponentTest, ANewTriggerResetsThePreviousOne) {
    // The value -1 stands for no trigger set yet.
    EXPECT_EQ(wrapper.previousTriggerHash(), -1);
    wrapper.setTrigger("jump");
    EXPECT_TRUE(animator.getTrigger("jump"));
    wrapper.setTrigger("wave");
    // No transition in this controller uses up jump, so its reset can come only from the wrapper,
    // which remembers the last trigger it set.
    EXPECT_FALSE(animator.getTrigger("jump"));
    EXPECT_TRUE(animator.getTrigger("wave"));
    EXPECT_EQ(wrapper.previousTriggerHash(), platform::stringToHash("wave"));
}

TEST_F(AnimatorComponentTest, ParametersAreSetAndTheSpeedAndOffsetKept) {
    wrapper.changeSpeedMultiplier(1.5f);
    wrapper.changeOffset(0.25f);
    wrapper.changeParameter(std::string("count"), 3);
    wrapper.changeParameter(std::string("grounded"), true);
    // 1.5 and 0.25 have exact binary forms, so comparing the floats with plain equality is sound
    // here.
    EXPECT_EQ(animator.getFloat("speedMultiplier"), 1.5f);
    EXPECT_EQ(animator.getFloat("cycleOffset"), 0.25f);
    EXPECT_EQ(animator.getInteger("count"), 3);
    EXPECT_TRUE(animator.getBool("grounded"));
    EXPECT_EQ(wrapper.animationSpeed(), 1.5f);
    EXPECT_EQ(wrapper.cycleOffset(), 0.25f);
}

TEST_F(AnimatorComponentTest, AnInactiveAnimatorIsNamedAndStillChanged) {
    object.setActive(false);
    // The capture begins after the object is deactivated, so the list holds just what the
    // parameter change logs.
    platform::LogCapture log;
    wrapper.changeSpeedMultiplier(2.0f);
    EXPECT_EQ(log.texts(),
              (std::vector<std::string>{
                  "[AnimatorComponent::changeSpeedMultiplier] 'Walker' is not active in the hierarchy."}));
    // The message does not cancel the call; the animator still receives 2.0.
    EXPECT_EQ(animator.getFloat("speedMultiplier"), 2.0f);
}

TEST_F(AnimatorComponentTest, TheAnimatorFollowsTheWrappersEnabledState) {
    wrapper.setEnabled(false);
    EXPECT_FALSE(animator.enabled());
    wrapper.setEnabled(true);
    EXPECT_TRUE(animator.enabled());
}

}  // namespace
