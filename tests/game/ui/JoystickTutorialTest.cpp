/*
 * Follows the joystick tutorial through its states by stepping frames and holding or lifting a
 * scripted finger. show() activates the object and fades it in while the state is still CLOSED;
 * then it becomes ACTIVE, and a finger held once the minimum time is up moves it to CLOSING. The
 * fade-out ends in CLOSED with the object hidden. Other tests check the path of the hand and a
 * show() that interrupts the fade-out.
 */
#include "game/ui/JoystickTutorial.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/assets/Instantiator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "support/EngineTest.h"

namespace {

using platform::SceneObject;

// The tutorial from its template on a canvas: 1.5 s shown before a touch counts, a path over a 700 x 420
// area at 0.8 of its half size, 2 radians per second.
class JoystickTutorialTest : public testing_support::EngineTest {
  protected:
    platform::ScriptedInput script;
    platform::InputSystem input{&script};
    SceneObject* root = nullptr;
    JoystickTutorial* tutorial = nullptr;
    platform::CanvasGroup* group = nullptr;
    platform::RectTransform* hand = nullptr;

    JoystickTutorialTest() { engine.addSystem(input); }
    ~JoystickTutorialTest() override { engine.removeSystem(input); }

    void SetUp() override {
        platform::Screen::resetState();
        platform::RectTransform& canvas = platform::RectTransform::create("Canvas");
        canvas.sceneObject().addComponent<platform::Canvas>();
        root =
            &platform::Instantiator::instantiate("templates/ui/JoystickTutorial.json", &canvas.transform());
        tutorial = root->getComponent<JoystickTutorial>();
        group = root->getComponent<platform::CanvasGroup>();
        hand = root->transform().find("Path/Hand")->sceneObject().getComponent<platform::RectTransform>();
        // If a part is missing from the template, gtest skips the test body, so the tests need no
        // null checks.
        ASSERT_TRUE(tutorial && group && hand);
    }

    // Seconds of 1/60 s frames.
    void run(float seconds) { frames(static_cast<int>(std::lround(seconds * 60.0f))); }
    // The finger stays down until lift() is called, however many frames run in between.
    void hold() { script.press(script.nextFrame(), {270, 300}); }
    void lift() { script.release(script.nextFrame(), {270, 300}); }
};

TEST_F(JoystickTutorialTest, ItStartsClosedAndHidden) {
    EXPECT_EQ(tutorial->state, JoystickTutorialState::CLOSED);
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(JoystickTutorialTest, ShowFadesInThenWaitsForAFingerHeldAfterTheMinimumTime) {
    tutorial->show();
    EXPECT_TRUE(root->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    hold();  // held from the start, through the fade-in and the minimum time
    // Frame by frame until it starts closing: the 0.35 s fade-in (21 frames), then 1.5 s (90 frames).
    int frame = 0;
    int activeAt = -1;
    // The limit of 400 frames ends the loop even if the tutorial never closes; the checks on the
    // frame numbers then fail.
    for (; frame < 400 && tutorial->state != JoystickTutorialState::CLOSING; ++frame) {
        frames(1);
        if (activeAt < 0 && tutorial->state == JoystickTutorialState::ACTIVE) {
            activeAt = frame;
            EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
        }
        if (activeAt < 0) {
            // CLOSED also covers the fade-in, so the state alone does not tell whether the
            // tutorial is on screen.
            ASSERT_EQ(tutorial->state, JoystickTutorialState::CLOSED) << "frame " << frame;
            ASSERT_LT(group->alpha(), 1.0f);
        }
    }
    // Frames are counted from 0, so the 21st frame, the end of the fade-in, has index 20.
    EXPECT_NEAR(activeAt, 20, 1);
    EXPECT_NEAR(frame - activeAt, 90, 2);

    // One fade-out, though the finger stays down: 0.35 s, then hidden.
    int closedAfter = 0;
    float alpha = group->alpha();
    for (; closedAfter < 100 && tutorial->state == JoystickTutorialState::CLOSING; ++closedAfter) {
        frames(1);
        // A held finger that triggered the close again would send alpha back up, so it may only
        // fall or stay.
        ASSERT_LE(group->alpha(), alpha) << "the fade-out started again";
        alpha = group->alpha();
    }
    EXPECT_NEAR(closedAfter, 21, 1);
    EXPECT_EQ(tutorial->state, JoystickTutorialState::CLOSED);
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(JoystickTutorialTest, ATouchThatEndedBeforeTheTimeWasUpClosesNothing) {
    tutorial->show();
    // The finger is down from 0.5 s to 1.0 s, while the minimum time ends at about 1.85 s. The
    // touch is not remembered: the tutorial is still ACTIVE at 3 s, and a new touch then closes it
    // within one frame.
    run(0.5f);
    hold();
    run(0.5f);
    lift();
    run(2.0f);
    EXPECT_EQ(tutorial->state, JoystickTutorialState::ACTIVE);
    hold();
    frames(1);
    EXPECT_EQ(tutorial->state, JoystickTutorialState::CLOSING);
}

TEST_F(JoystickTutorialTest, TheHandTracesAFigureEightOverTheBackground) {
    tutorial->show();
    for (int i = 0; i < 90; ++i) {
        frames(1);
        const float t = platform::Time::time();
        // The path follows the running clock, not the time since show(), and is traced during the
        // fade-in too. The reach is 0.8 x 350 = 280 sideways and 0.8 x 210 = 168 up and down; the
        // vertical swing runs twice as fast, which makes the eight.
        ASSERT_NEAR(hand->anchoredPosition().x, 0.8f * 700.0f * 0.5f * std::sin(t * 2.0f), 1e-2f) << i;
        ASSERT_NEAR(hand->anchoredPosition().y, 0.8f * 420.0f * 0.5f * std::sin(2.0f * t * 2.0f), 1e-2f) << i;
    }
}

TEST_F(JoystickTutorialTest, ShowingAgainWhileItClosesFadesBackIn) {
    tutorial->show();
    run(0.4f);
    hold();
    // Two seconds have passed by now. Closing began at about 1.85 s, so the 0.35 s fade-out is
    // still under way.
    run(1.6f);
    ASSERT_EQ(tutorial->state, JoystickTutorialState::CLOSING);
    lift();
    // The old fade-out would have ended at about 2.2 s. The half second that follows runs past
    // that point and is also long enough for a full fade-in.
    tutorial->show();
    run(0.5f);  // the stopped fade-out does not hide it when its time would have been up
    EXPECT_EQ(tutorial->state, JoystickTutorialState::ACTIVE);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

}  // namespace
