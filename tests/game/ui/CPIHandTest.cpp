/*
 * Drives the pointer hand with scripted input, one fixed frame at a time, and reads back its
 * screen position and scale. A scripted event is booked for the next frame, so nothing changes
 * until frames() runs. The first test covers the speed limit and the arrival, the second the
 * easing between full and pressed size.
 */
#include "game/ui/CPIHand.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/assets/Instantiator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "support/EngineTest.h"

namespace {

// The pointer hand from its template on a reference-scaled canvas of the 540 x 960 window: 4000 pixels a
// second, at most 66.7 a frame; 0.8 of its size while pressed.
class CPIHandTest : public testing_support::EngineTest {
  protected:
    platform::ScriptedInput script;
    platform::InputSystem input{&script};
    platform::RectTransform* hand = nullptr;

    // The input system is registered for the fixture's whole life. The destructor body runs before
    // the members are destroyed, so the engine lets go of input while it still exists.
    CPIHandTest() { engine.addSystem(input); }
    ~CPIHandTest() override { engine.removeSystem(input); }

    void SetUp() override {
        platform::Screen::resetState();
        platform::RectTransform& canvas = platform::RectTransform::create("Canvas");
        canvas.sceneObject().addComponent<platform::Canvas>();
        canvas.sceneObject().addComponent<platform::CanvasScaler>();
        platform::SceneObject& object =
            platform::Instantiator::instantiate("templates/ui/CPIHand.json", &canvas.transform());
        hand = object.getComponent<platform::RectTransform>();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use hand
        // without checking it.
        ASSERT_TRUE(hand && object.getComponent<CPIHand>());
    }
    float scale() const { return hand->transform().localScale().x; }
};

TEST_F(CPIHandTest, ItMovesTowardsThePointerAtMostItsSpeedAndThenStaysOnIt) {
    hand->setScreenPosition({0, 0});
    script.move(script.nextFrame(), {400, 300});  // 500 pixels away: 7.5 frames
    glm::vec2 last = hand->screenPosition();
    for (int i = 0; i < 7; ++i) {
        frames(1);
        const glm::vec2 now = hand->screenPosition();
        ASSERT_NEAR(glm::length(now - last), 4000.0f / 60.0f, 1e-2f) << "frame " << i;
        // The way to (400, 300) keeps x : y at 4 : 3; multiplying crosswise avoids a division.
        ASSERT_NEAR(now.x * 3.0f, now.y * 4.0f, 1e-2f) << "straight towards the pointer";
        last = now;
    }
    // Seven frames cover 466.7 of the 500 pixels. The eighth has only 33.3 left and must stop on
    // the pointer, not overshoot by a full step.
    frames(1);
    EXPECT_NEAR(hand->screenPosition().x, 400.0f, 1e-3f);
    EXPECT_NEAR(hand->screenPosition().y, 300.0f, 1e-3f);
    frames(10);
    EXPECT_NEAR(hand->screenPosition().x, 400.0f, 1e-3f);
}

TEST_F(CPIHandTest, APressEasesItToItsPressedScaleAndTheReleaseBack) {
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    script.press(script.nextFrame(), {100, 100});
    // Five frames land in the middle of the easing, and six more must have finished it.
    frames(5);
    EXPECT_LT(scale(), 1.0f);
    EXPECT_GT(scale(), 0.8f);
    frames(6);
    EXPECT_FLOAT_EQ(scale(), 0.8f);
    script.release(script.nextFrame(), {100, 100});
    frames(3);
    const float coming = scale();
    EXPECT_GT(coming, 0.8f);
    EXPECT_LT(coming, 1.0f);
    // A press halfway back stops the return and eases down again from where it is.
    script.press(script.nextFrame(), {100, 100});
    frames(12);
    EXPECT_FLOAT_EQ(scale(), 0.8f);
    script.release(script.nextFrame(), {100, 100});
    frames(12);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
}

}  // namespace
