// The standard transition fades the image's alpha, or sets it at once for a duration of 0 or less.

#include "framework/scenes/DefaultTransition.h"

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "support/EngineTest.h"

namespace {

// Runs the standard transition on a real image component and counts its callbacks. A half with a
// duration of 0 or less, or on an image that cannot animate, ends inside the call itself;
// otherwise the engine's frames move the alpha and the callback comes at the end. The frames run
// after an ending show that no second callback follows.
class DefaultTransitionTest : public testing_support::EngineTest {
  protected:
    platform::SceneObject& object = platform::SceneObject::create("Image");
    platform::Image& image = object.addComponent<platform::Image>();
    int calls = 0;
    Morv::ISceneTransition::Callback count() {
        return [this] { ++calls; };
    }
};

// Two calls must give two objects: tests and callers set durations on what they get, and a shared
// object would carry them over to the next user.
TEST_F(DefaultTransitionTest, StartsWithNoDurationsAndTheBarAndIsNewEachTime) {
    auto a = Morv::DefaultTransition::defaultTransition();
    auto b = Morv::DefaultTransition::defaultTransition();
    EXPECT_NE(a, b);
    EXPECT_FLOAT_EQ(a->transitionInDuration(), 0.0f);
    EXPECT_FLOAT_EQ(a->transitionOutDuration(), 0.0f);
    EXPECT_FLOAT_EQ(a->waitForSecAfterTransitionIn(), 0.0f);
    EXPECT_FLOAT_EQ(a->waitForSecAfterTransitionOut(), 0.0f);
    EXPECT_TRUE(a->showLoadingBar());
}

TEST_F(DefaultTransitionTest, ZeroOrLessSetsTheAlphaAndCallsBackAtOnce) {
    auto t = Morv::DefaultTransition::defaultTransition();
    // Starts at neither end, so reaching 1 shows that the alpha was really written.
    image.setAlpha(0.3f);
    t->onTransitionIn(image, count());
    EXPECT_FLOAT_EQ(image.color().a, 1.0f);
    EXPECT_EQ(calls, 1);
    t->setTransitionOutDuration(-1.0f);
    t->onTransitionOut(image, count());
    EXPECT_FLOAT_EQ(image.color().a, 0.0f);
    EXPECT_EQ(calls, 2);
    frames(3);
    EXPECT_EQ(calls, 2);
}

TEST_F(DefaultTransitionTest, ADurationFadesOverThatTimeThenCallsBackOnce) {
    auto t = Morv::DefaultTransition::defaultTransition();
    t->setTransitionInDuration(0.5f);
    image.setAlpha(0.0f);
    t->onTransitionIn(image, count());
    frames(16);  // created this frame, advanced from the next: 15 of 30 frames
    EXPECT_NEAR(image.color().a, 0.5f, 0.05f);
    EXPECT_EQ(calls, 0);
    // These make 30 of 30 advanced frames, which is the whole 0.5 s at 1/60 s a frame.
    frames(15);
    EXPECT_FLOAT_EQ(image.color().a, 1.0f);
    EXPECT_EQ(calls, 1);
    frames(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(DefaultTransitionTest, AnImageThatCannotAnimateIsSetAtOnce) {
    auto t = Morv::DefaultTransition::defaultTransition();
    t->setTransitionOutDuration(1.0f);
    image.setAlpha(1.0f);
    // An inactive object gets no fade, so the 1 s duration is skipped and both the alpha and the
    // callback are due before the call returns.
    object.setActive(false);
    t->onTransitionOut(image, count());
    EXPECT_FLOAT_EQ(image.color().a, 0.0f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
