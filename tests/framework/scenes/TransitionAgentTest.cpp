// The transition agent's halves of a transition and its loading bar, real and simulated.

#include "framework/scenes/TransitionAgent.h"

#include <gtest/gtest.h>

#include "framework/core/MorvExtensions.h"
#include "framework/scenes/DefaultTransition.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "tests/framework/scenes/SceneRig.h"

namespace {

using platform::LogCapture;

// Calls the transition agent directly, without a scene load, on the objects of the rig's boot
// scene. Covering shows the bar, its background and the label and then runs the callback;
// uncovering hides them again. While the bar is shown it is filled by simulated progress, frame by
// frame, and by progress events that the tests send in the manager's name.
class TransitionAgentTest : public scenes_test::SceneRig {
  protected:
    std::shared_ptr<Morv::DefaultTransition> transition = Morv::DefaultTransition::defaultTransition();
    int covered = 0;
    int uncovered = 0;

    // The shared transition has durations of 0, so covering ends inside the call unless a test
    // sets a wait first.
    void cover() {
        agent->transitionIn(transition, [this] { ++covered; });
    }
    // Sent from the manager, as the agent listens for the event there; this moves the bar without
    // any load running.
    void report(float progress) {
        Morv::MorvExtensions::dispatchEvent(
            *manager, Morv::Event<float>(Morv::SceneManager::SCENE_LOADING_PROGRESS, progress));
    }
    // Looks the child up by the name that the rig's scene gives it, so the two must be changed
    // together.
    platform::Component& label() const {
        return *agent->transform().find("Label")->sceneObject().getComponent<platform::Text>();
    }
    platform::Component& barBackground() const {
        return *agent->transform().find("Bar BG")->sceneObject().getComponent<platform::Image>();
    }
};

TEST_F(TransitionAgentTest, CoveringShowsTheLoadingWidgetsFromZeroAndUncoveringHidesThem) {
    EXPECT_FALSE(barBackground().enabled());
    EXPECT_FALSE(label().enabled());  // authored off; the agent's start leaves it
    cover();
    EXPECT_EQ(covered, 1);
    EXPECT_TRUE(bar().enabled());
    EXPECT_TRUE(barBackground().enabled());
    EXPECT_TRUE(label().enabled());
    EXPECT_FLOAT_EQ(bar().fillAmount(), 0.0f);  // authored 0.4, reset when shown
    agent->transitionOut(transition, [this] { ++uncovered; });
    EXPECT_EQ(uncovered, 1);
    EXPECT_FALSE(bar().enabled());
    EXPECT_FALSE(barBackground().enabled());
    EXPECT_FALSE(label().enabled());
    EXPECT_FALSE(agent->showLoadingBar());
    EXPECT_FALSE(image().enabled());
}

// 0.5 s is 30 frames: after 29 the callback is still due, and after 31 it has run once.
TEST_F(TransitionAgentTest, TheWaitAfterCoveringRunsWithTheBarShown) {
    transition->setWaitForSecAfterTransitionIn(0.5f);
    cover();
    EXPECT_EQ(covered, 0);
    EXPECT_TRUE(bar().enabled());
    frames(29);
    EXPECT_EQ(covered, 0);
    frames(2);
    EXPECT_EQ(covered, 1);
}

TEST_F(TransitionAgentTest, TheSimulatedProgressAloneFillsTheBarAndNeverPassesOne) {
    cover();
    float last = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        frames(1);
        ASSERT_GE(bar().fillAmount(), last);
        last = bar().fillAmount();
    }
    EXPECT_FLOAT_EQ(bar().fillAmount(), 1.0f);
    // The simulated ratio runs on past 1 while the bar stops at 1.
    EXPECT_GT(agent->fakeLoading().currentRatio(), 1.0f);
    // Four frames of big steps reach half the bar.
    agent->transitionOut(transition, [] {});
    // The second cover has to restart the simulation at 0; from its old ratio above 1 the bar
    // would be full at once.
    cover();
    frames(3);
    // Three steps of 0.1 to 0.15 make 0.3 to 0.45.
    EXPECT_LE(bar().fillAmount(), 0.45f + 1e-5f);
    EXPECT_GE(bar().fillAmount(), 0.3f - 1e-5f);
}

TEST_F(TransitionAgentTest, RealProgressOnlyMovesTheBarForwardAndHalfFillsItAtOnce) {
    LogCapture log;
    report(0.3f);  // no bar shown: ignored
    EXPECT_TRUE(log.texts().empty());
    cover();
    // No frame runs between the reports, so the simulation adds nothing and the bar shows the
    // reported values exactly.
    report(0.3f);
    EXPECT_FLOAT_EQ(bar().fillAmount(), 0.3f);
    // A lower value is logged but does not pull the bar back.
    report(0.2f);
    EXPECT_FLOAT_EQ(bar().fillAmount(), 0.3f);
    report(0.5f);
    EXPECT_FLOAT_EQ(bar().fillAmount(), 1.0f);
    // The simulated ratio is moved along to 1, so the two sources agree on where the bar stands.
    EXPECT_FLOAT_EQ(agent->fakeLoading().currentRatio(), 1.0f);
    EXPECT_EQ(log.texts(),
              (std::vector<std::string>{"[TransitionAgent::onSceneLoadingProgress] e.data: 0.3",
                                        "[TransitionAgent::onSceneLoadingProgress] e.data: 0.2",
                                        "[TransitionAgent::onSceneLoadingProgress] e.data: 0.5"}));
}

TEST_F(TransitionAgentTest, ATransitionWithoutTheBarHidesIt) {
    struct Plain : Morv::DefaultTransition {
        bool showLoadingBar() const override { return false; }
    };
    agent->transitionIn(std::make_shared<Plain>(), [this] { ++covered; });
    EXPECT_EQ(covered, 1);
    EXPECT_FALSE(bar().enabled());
    EXPECT_FALSE(label().enabled());
    // The simulation runs by frames, so these show that it does not bring the hidden bar back.
    frames(5);
    EXPECT_FALSE(bar().enabled());
}

}  // namespace
