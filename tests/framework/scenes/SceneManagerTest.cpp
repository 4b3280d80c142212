// The scene manager on the real loader: single-scene loads behind transitions, refusals, additive scenes
// and loads that cannot happen.

#include "framework/scenes/SceneManager.h"

#include <gtest/gtest.h>

#include "framework/scenes/DefaultTransition.h"
#include "platform/animation/Tween.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "tests/framework/scenes/SceneRig.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;

// Drives the scene manager through pushes, additive adds and unloads on the scenes that SceneRig
// writes, and checks the state between frames. A push covers the screen with the transition image,
// loads, reports progress and completion, then uncovers; another push in that span is refused with
// this text. The tests read the rig's recorded events, the log and the loaded scenes, and use
// framesUntilIdle where the next push needs an idle manager. Time is counted in frames of 1/60 s,
// so 0.25 s is 15 frames.
constexpr const char* kRefused =
    "[SceneManager::loadSceneAsync] There is an active scene operation. Cannot execute operations "
    "concurrently.";

// Builds a new transition for each call; the wait after uncovering is left at its default of 0.
// With fades(0, 0) both halves end at once, but the push still takes the path with a given
// transition.
std::shared_ptr<Morv::DefaultTransition> fades(float in, float out, float waitAfterIn = 0.0f) {
    auto transition = Morv::DefaultTransition::defaultTransition();
    transition->setTransitionInDuration(in);
    transition->setTransitionOutDuration(out);
    transition->setWaitForSecAfterTransitionIn(waitAfterIn);
    return transition;
}

class SceneManagerTest : public scenes_test::SceneRig {};

// Relies on the one frame that the rig's SetUp runs last, in which the manager does its initial
// operations.
TEST_F(SceneManagerTest, FirstUpdateRecordsMainAndCountsTheScenes) {
    EXPECT_EQ(manager->currentScene().sceneName, "Main");
    EXPECT_NE(dynamic_cast<Morv::DefaultTransition*>(manager->currentScene().transition.get()), nullptr);
    EXPECT_EQ(manager->sceneCount(), 1);                 // Boot; the keep-alive area is not counted
    EXPECT_EQ(manager->sceneCountInBuildSettings(), 6);  // the scene files
    EXPECT_FALSE(manager->isLoading());
    // The agent's creation step switched the image, the bar and its background off.
    EXPECT_FALSE(image().enabled());
    EXPECT_FALSE(bar().enabled());
}

TEST_F(SceneManagerTest, ALoadBehindAFadeCoversLoadsReportsInOrderAndUncovers) {
    LogCapture log;
    auto transition = fades(0.25f, 0.25f);
    manager->pushScene("First", transition, true);
    EXPECT_TRUE(manager->isLoading());
    EXPECT_TRUE(image().enabled());
    EXPECT_EQ(manager->prevScene().sceneName, "Main");
    // The names change at the push, long before the scene is loaded.
    EXPECT_EQ(manager->currentScene().sceneName, "First");

    // A fade advances from the frame after its creation, so 8 frames give 7 of 15, an alpha near
    // 0.47.
    frames(8);  // the fade in is half way: the bar waits for it, the scene for its end
    EXPECT_GT(image().color().a, 0.2f);
    EXPECT_LT(image().color().a, 0.8f);
    EXPECT_FALSE(bar().enabled());
    EXPECT_FALSE(loaded("First"));
    EXPECT_TRUE(events.empty());

    // 16 frames in all give the fade its 15 advances, so it has just ended.
    frames(8);  // covered: the bar shows, progress 0 went out and the scene activates
    EXPECT_FLOAT_EQ(image().color().a, 1.0f);
    EXPECT_TRUE(bar().enabled());
    EXPECT_TRUE(agent->showLoadingBar());
    EXPECT_EQ(events, (std::vector<std::string>{"progress 0"}));
    EXPECT_TRUE(loaded("First"));
    EXPECT_FALSE(loaded("Boot"));
    EXPECT_GT(bar().fillAmount(), 0.0f);  // climbing by itself

    const int rest = framesUntilIdle();
    // Completion is recorded before the final progress report, so a listener must not take
    // progress 1 as the sign that comes first.
    EXPECT_EQ(events, (std::vector<std::string>{"progress 0", "complete", "progress 1"}));
    EXPECT_FALSE(image().enabled());
    EXPECT_FLOAT_EQ(image().color().a, 0.0f);
    EXPECT_FALSE(bar().enabled());
    EXPECT_EQ(activeScene(), "First");
    EXPECT_GT(rest, 14);  // the progress check (0.1 s and a frame) and the fade out (0.25 s)
    // The total load time counts the 16 frames up to the cover and the load, but not the roughly
    // 14 frames of fade out; two frames of slack allow for the rounding at both ends.
    EXPECT_NEAR(manager->sceneTotalLoadTime(), (16 + rest - 14) / 60.0f, 2.0f / 60.0f);

    std::vector<std::string> texts = log.texts();
    ASSERT_EQ(texts.size(), 7u) << testing::PrintToString(texts);
    // The last line holds a measured time, so it is taken off the list and only its beginning and
    // end are compared.
    const std::string cost = texts.back();
    texts.pop_back();
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "[TransitionAgent::onSceneLoadingProgress] e.data: 0",
                         "[SceneManager::onActiveSceneChanged] Current: Boot, Next: First",
                         "Boot",
                         "[SceneManager::OnSceneLoaded] First, Mode: Single",
                         "[SceneManager::sceneLoading] Loading progess: 100%",
                         "[TransitionAgent::onSceneLoadingProgress] e.data: 1",
                     }));
    EXPECT_EQ(cost.rfind("[SceneManager::onSceneLoadingComplete] Scenename: First Load Cost: ", 0), 0u)
        << cost;
    EXPECT_EQ(cost.substr(cost.size() - 5), "sec. ");
}

// Without a given transition both durations are 0, so the whole cover runs inside pushScene and
// can be checked before any frame.
TEST_F(SceneManagerTest, DefaultTransitionCoversAndUncoversInTheFrameItIsAskedTo) {
    manager->pushScene("First", true);
    // Covered at once: opaque, the bar shown at 0, the load started.
    EXPECT_TRUE(image().enabled());
    EXPECT_FLOAT_EQ(image().color().a, 1.0f);
    EXPECT_TRUE(bar().enabled());
    EXPECT_FLOAT_EQ(bar().fillAmount(), 0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"progress 0"}));
    // The completion arrives in a frame's task phase, and the uncovering ends in that same frame.
    while (std::find(events.begin(), events.end(), "complete") == events.end()) {
        // These asserts also end the loop if the manager goes idle without the completion event;
        // otherwise it would spin forever.
        ASSERT_TRUE(image().enabled());
        ASSERT_TRUE(manager->isLoading());
        frames(1);
    }
    EXPECT_FALSE(manager->isLoading());
    EXPECT_FALSE(image().enabled());
    EXPECT_FLOAT_EQ(image().color().a, 0.0f);
    EXPECT_FALSE(bar().enabled());
}

// Completion does not free the manager: the operation lasts until the image is gone, so the test
// stops between the two and pushes again.
TEST_F(SceneManagerTest, ASecondLoadIsRefusedUntilTheUncoveringHasFinished) {
    manager->pushScene("First", fades(0.0f, 0.5f), true);
    while (std::find(events.begin(), events.end(), "complete") == events.end()) frames(1);
    ASSERT_TRUE(loaded("First"));
    // About a third of the 0.5 s fade, which takes 30 frames.
    frames(10);  // uncovering: the new scene runs, the image still fades
    ASSERT_TRUE(image().enabled());
    LogCapture log;
    manager->pushScene("Second", fades(0.0f, 0.0f), true);
    // A push of this form stops every animation when it is accepted. The refusal has to come
    // before that step, or the fade would be cut off and its ending, which frees the manager,
    // could be lost.
    manager->pushScene("Second", true);  // nor does it stop the running fade
    EXPECT_EQ(log.texts(), (std::vector<std::string>{kRefused, kRefused}));
    EXPECT_EQ(manager->currentScene().sceneName, "First");
    framesUntilIdle();
    EXPECT_FALSE(image().enabled());

    manager->pushScene("Second", true);
    framesUntilIdle();
    EXPECT_EQ(activeScene(), "Second");
    EXPECT_EQ(manager->prevScene().sceneName, "First");
}

TEST_F(SceneManagerTest, APushWithoutATransitionStopsEveryAnimationFirst) {
    platform::SceneObject& spinner = platform::SceneObject::create("Spinner");
    // Kept alive so that the object outlives the load of First; otherwise its animations could end
    // with the old scene and prove nothing about the push.
    engine.moveToKeepAlive(spinner);
    platform::AnimationHandle spin = platform::Tween::moveX(spinner.transform(), 5.0f, 10.0f);
    platform::AnimationHandle kept = platform::Tween::moveY(spinner.transform(), 5.0f, 10.0f);
    manager->pushScene("First", fades(0.0f, 0.0f), true);
    // A push with its own transition leaves running animations alone.
    EXPECT_TRUE(platform::Tween::isRunning(spin));
    framesUntilIdle();
    manager->pushScene("Second", true);
    // No frame has run since the push, so the stop happened inside the call.
    EXPECT_FALSE(platform::Tween::isRunning(spin));
    EXPECT_FALSE(platform::Tween::isRunning(kept));
}

// The name is checked before anything is covered or recorded, so the image stays off, the manager
// stays idle and the current scene's record is unchanged.
TEST_F(SceneManagerTest, AScenesOutsideTheBuildIsRefusedAndTheCurrentOneRunsOn) {
    manager->pushScene("First", true);
    framesUntilIdle();
    LogCapture log;
    manager->pushScene("Nowhere", fades(0.2f, 0.2f), true);
    EXPECT_EQ(
        log.texts(LogLevel::Error),
        (std::vector<std::string>{"[SceneManager::loadSceneAsync] Scene: Nowhere is not in the build; the "
                                  "current scene keeps running."}));
    EXPECT_FALSE(manager->isLoading());
    EXPECT_FALSE(image().enabled());
    EXPECT_EQ(manager->currentScene().sceneName, "First");
    frames(5);
    EXPECT_EQ(activeScene(), "First");
    manager->pushScene("Second", true);  // and the manager still serves
    framesUntilIdle();
    EXPECT_EQ(activeScene(), "Second");
}

// Broken has a scene file, so the push is accepted and the failure shows up only during the load.
// The manager then has to put the current scene's name back to First and uncover.
TEST_F(SceneManagerTest, ALoadThatFailsInThePlatformUncoversTheSceneThatRan) {
    manager->pushScene("First", true);
    framesUntilIdle();
    LogCapture log;
    manager->pushScene("Broken", fades(0.0f, 0.0f), true);
    EXPECT_TRUE(manager->isLoading());
    // framesUntilIdle gives up at 600 frames, so a count below 60 shows that the manager really
    // became idle.
    EXPECT_LT(framesUntilIdle(), 60);
    EXPECT_FALSE(image().enabled());
    EXPECT_EQ(activeScene(), "First");
    EXPECT_EQ(manager->currentScene().sceneName, "First");
    ASSERT_EQ(log.texts(LogLevel::Error).size(), 1u);
    EXPECT_NE(log.texts(LogLevel::Error)[0].find("NoSuchType"), std::string::npos);
}

TEST_F(SceneManagerTest, AdditiveScenesLoadOnceBecomeActiveAndUnloadLastFirst) {
    manager->pushScene("First", true);
    framesUntilIdle();
    LogCapture log;
    manager->addScene("Overlay");
    // The name is listed as soon as it is added, so the repeat is caught although no frame has run
    // and the first load is not finished.
    manager->addScene("Overlay");
    EXPECT_EQ(log.texts(),
              (std::vector<std::string>{"[SceneManager::loadAdditiveScene] Scene: Overlay already loaded."}));
    manager->addScene("Extra");
    EXPECT_EQ(manager->loadedAdditiveScenes(), (std::vector<std::string>{"Overlay", "Extra"}));
    frames(2);
    EXPECT_TRUE(loaded("First"));
    EXPECT_TRUE(loaded("Overlay"));
    // The scene added last becomes the active one.
    EXPECT_EQ(activeScene(), "Extra");
    int overlays = 0;
    // Counts by name, because loaded() would be just as true with two copies of Overlay.
    for (platform::Scene* scene : engine.loadedScenes()) overlays += scene->name() == "Overlay";
    EXPECT_EQ(overlays, 1);

    manager->unloadAdditiveScene("");
    // The two unloads take Extra and then Overlay, the reverse of the order in which they were
    // added.
    EXPECT_FALSE(loaded("Extra"));
    EXPECT_TRUE(loaded("Overlay"));
    manager->unloadAdditiveScene("");
    EXPECT_FALSE(loaded("Overlay"));
    EXPECT_TRUE(manager->loadedAdditiveScenes().empty());
    EXPECT_TRUE(loaded("First"));
}

TEST_F(SceneManagerTest, RemovingAnAdditiveSceneThatIsNotThereThrowsAndChangesNothing) {
    EXPECT_THROW(
        {
            try {
                manager->unloadAdditiveScene("");
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(),
                             "[SceneManager::unloadAdditiveScene] There is no additive scene to unload.");
                // Thrown on after the message check, so that EXPECT_THROW outside still sees the
                // exception and checks its type.
                throw;
            }
        },
        std::logic_error);
    manager->addScene("Overlay");
    frames(1);
    // Here the list is not empty but lacks the name; the scene that is listed must survive the
    // throw.
    EXPECT_THROW(manager->unloadAdditiveScene("Extra"), std::logic_error);
    EXPECT_EQ(manager->loadedAdditiveScenes(), (std::vector<std::string>{"Overlay"}));
    EXPECT_TRUE(loaded("Overlay"));
    manager->unloadAdditiveScene("Overlay");
    EXPECT_FALSE(loaded("Overlay"));
}

TEST_F(SceneManagerTest, ASingleLoadEmptiesTheAdditiveListSoTheSameNameCanBeAddedAgain) {
    manager->addScene("Overlay");
    frames(1);
    manager->pushScene("First", true);
    // List and scene are both gone when the push returns, before the new scene has finished
    // loading.
    EXPECT_TRUE(manager->loadedAdditiveScenes().empty());
    EXPECT_FALSE(loaded("Overlay"));
    framesUntilIdle();
    // Had the name stayed in the list, this add would be refused as already loaded.
    manager->addScene("Overlay");
    frames(1);
    EXPECT_TRUE(loaded("Overlay"));
    EXPECT_EQ(manager->loadedAdditiveScenes(), (std::vector<std::string>{"Overlay"}));
}

TEST_F(SceneManagerTest, AnAdditiveSceneRemovedWhileItLoadsGoesAgainWhenItArrives) {
    manager->addScene("Overlay");
    // No frame runs between the two calls, so Overlay is listed but has not arrived. The unload
    // must be remembered until the load ends, and Boot must be the active scene afterwards.
    manager->unloadAdditiveScene("Overlay");
    frames(2);
    EXPECT_FALSE(loaded("Overlay"));
    EXPECT_EQ(activeScene(), "Boot");
}

// A name that cannot load must not be listed, or a later unload would pick a scene that never
// existed.
TEST_F(SceneManagerTest, AnAdditiveSceneOutsideTheBuildStaysOutOfTheList) {
    LogCapture log;
    manager->addScene("Nowhere");
    EXPECT_TRUE(manager->loadedAdditiveScenes().empty());
    EXPECT_EQ(log.texts(LogLevel::Error).size(), 1u);
}

// A transition that overrides nothing: each operation names itself in its error.
struct BareTransition : Morv::SceneTransition {
    BareTransition() : SceneTransition(0.1f, 0.2f, 0.3f, 0.4f) {}
};

// The error from the cover leaves pushScene and reaches the caller. The manager must not stay
// marked as loading, or each later push would be refused.
TEST_F(SceneManagerTest, ABaseTransitionThatCannotCoverLeavesTheManagerUsable) {
    auto bare = std::make_shared<BareTransition>();
    EXPECT_THROW(manager->pushScene("First", bare, true), std::logic_error);
    EXPECT_FALSE(manager->isLoading());
    framesUntilIdle();
    // The manager is already idle, so framesUntilIdle returned without running a frame; these two
    // let the load finish.
    frames(2);
    EXPECT_EQ(activeScene(), "First");  // asked for, it loaded uncovered
    manager->pushScene("Second", true);
    framesUntilIdle();
    EXPECT_EQ(activeScene(), "Second");
}

}  // namespace
