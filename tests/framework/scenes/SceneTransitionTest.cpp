// The base of the transitions keeps its four durations and, unless a subclass says otherwise, refuses
// each operation with its own message.

#include "framework/scenes/SceneTransition.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "support/EngineTest.h"

namespace {

// Checks the transition base class through a subclass that adds only a constructor. The durations
// are read back through their getters, and each operation is called to collect the text of the
// error it throws. The four durations differ, so a swapped pair would show.
struct BareTransition : Morv::SceneTransition {
    BareTransition() : SceneTransition(0.1f, 0.2f, 0.3f, 0.4f) {}
};

class SceneTransitionTest : public testing_support::EngineTest {};

// Turns a call into the text of its logic_error, so that a test can compare whole messages. A call
// that throws nothing gives "no error", which matches none of them; other exception types pass
// through and fail the test.
std::string messageOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return "no error";
}

TEST_F(SceneTransitionTest, TheConstructorTakesInOutAndTheTwoWaitsInThatOrder) {
    BareTransition t;
    EXPECT_FLOAT_EQ(t.transitionInDuration(), 0.1f);
    EXPECT_FLOAT_EQ(t.transitionOutDuration(), 0.2f);
    EXPECT_FLOAT_EQ(t.waitForSecAfterTransitionIn(), 0.3f);
    EXPECT_FLOAT_EQ(t.waitForSecAfterTransitionOut(), 0.4f);
    t.setTransitionOutDuration(2.0f);
    EXPECT_FLOAT_EQ(t.transitionOutDuration(), 2.0f);
}

TEST_F(SceneTransitionTest, EachOperationNotOverriddenThrowsItsMessage) {
    BareTransition t;
    platform::Image& image = platform::SceneObject::create("Image").addComponent<platform::Image>();
    bool called = false;
    auto callback = [&called] { called = true; };
    EXPECT_EQ(messageOf([&] { t.onTransitionIn(image, callback); }),
              "[SceneTransition::onTransitionIn] This method must be overrided by the subclass.");
    EXPECT_EQ(messageOf([&] { t.onTransitionOut(image, callback); }),
              "[SceneTransition::onTransitionOut] This method must be overrided by the subclass.");
    // The cast drops the result, since the wrapper expects a call that returns nothing.
    EXPECT_EQ(messageOf([&] { (void)t.showLoadingBar(); }),
              "[SceneTransition::showLoadingBar] This method must be overrided by the subclass.");
    // A refused operation must throw without running the callback, or the caller would take the
    // transition as done.
    EXPECT_FALSE(called);
}

}  // namespace
