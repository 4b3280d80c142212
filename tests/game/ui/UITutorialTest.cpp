#include "game/ui/UITutorial.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/ui/LevelTutorial.h"
#include "platform/assets/Instantiator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "support/EngineTest.h"

namespace {

using platform::SceneObject;

// The game's swipe tutorial from its template: an 800-unit wide rectangle, the hand resting at (0, -85),
// a swing of 2.5 radians per second.
class UITutorialTest : public testing_support::EngineTest {
  protected:
    platform::ScriptedInput script;
    platform::InputSystem input{&script};
    SceneObject* root = nullptr;
    UITutorial* tutorial = nullptr;
    platform::CanvasGroup* group = nullptr;
    platform::RectTransform* hand = nullptr;

    UITutorialTest() { engine.addSystem(input); }
    ~UITutorialTest() override { engine.removeSystem(input); }

    void SetUp() override {
        platform::Screen::resetState();
        root = &platform::Instantiator::instantiate("templates/ui/SwipeTutorial.json");
        // The tutorial alone: the game's controller, which hides it once it has faded, stays out.
        root->getComponent<LevelTutorial>()->setEnabled(false);
        SceneObject& swipe = root->transform().find("Swipe")->sceneObject();
        swipe.setActive(true);
        tutorial = swipe.getComponent<UITutorial>();
        group = swipe.getComponent<platform::CanvasGroup>();
        hand = swipe.transform().find("Hand")->sceneObject().getComponent<platform::RectTransform>();
        ASSERT_TRUE(tutorial && group && hand);
    }

    // Presses and releases the pointer over two frames, starting at `frame` (counted by the script).
    void tap(int frame) {
        script.press(frame, {270, 300});
        script.release(frame + 1, {270, 300});
    }
};

TEST_F(UITutorialTest, TheHandSwingsFortyPercentOfTheWidthAroundItsRestingPlace) {
    for (int i = 0; i < 40; ++i) {
        frames(1);
        const float expected = std::sin(platform::Time::time() * 2.5f) * 800.0f * 0.4f;
        ASSERT_NEAR(hand->anchoredPosition().x, expected, 1e-3f) << "frame " << i;
        ASSERT_FLOAT_EQ(hand->anchoredPosition().y, -46.0f);
    }
}

TEST_F(UITutorialTest, TheFirstTouchFadesItOutAndStopsTheHand) {
    frames(10);
    tap(10);
    frames(1);
    EXPECT_TRUE(tutorial->touched());
    EXPECT_TRUE(tutorial->isAvailable());
    frames(15);  // 0.25 s of the 0.5 s out-circ fade: already past half way
    EXPECT_LT(group->alpha(), 0.2f);
    EXPECT_GT(group->alpha(), 0.0f);
    frames(16);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(tutorial->isAvailable());
    const float stopped = hand->anchoredPosition().x;
    frames(10);
    EXPECT_FLOAT_EQ(hand->anchoredPosition().x, stopped);
}

TEST_F(UITutorialTest, ResetShowsItAgainAndIgnoresTouchesForTheThreshold) {
    tap(1);
    frames(40);
    ASSERT_FALSE(tutorial->isAvailable());

    tutorial->reset();
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(tutorial->isAvailable() && tutorial->busy() && !tutorial->touched());
    tap(41);  // within 0.15 s of real time: ignored
    frames(3);
    EXPECT_FALSE(tutorial->touched());
    frames(10);
    EXPECT_FALSE(tutorial->busy());
    tap(54);
    frames(2);
    EXPECT_TRUE(tutorial->touched());
}

TEST_F(UITutorialTest, AResetDuringTheFadeOutKeepsItShown) {
    tap(1);
    frames(10);
    tutorial->reset();
    frames(40);  // the stopped fade must not make it unavailable when its time is up
    EXPECT_TRUE(tutorial->isAvailable());
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

}  // namespace
