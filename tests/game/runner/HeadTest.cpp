// The score platform's head: each animation sets its trigger on the head's animator, and the authored
// head plays it.

#include "game/runner/Head.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animator/Animator.h"
#include "platform/animator/StringHash.h"
#include "platform/assets/Instantiator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "support/EngineTest.h"

namespace {

using platform::SceneObject;

class HeadTest : public testing_support::EngineTest {
  protected:
    // The head comes from the authored template, so these tests cover its triggers, transitions
    // and clips together with the component.
    HeadTest() : root(platform::Instantiator::instantiate("templates/runner/Head.json")) {}
    Head& head() { return *root.getComponent<Head>(); }
    // The search includes children, so the animator need not sit on the root. The result is
    // dereferenced unchecked, and a template without one would crash the test.
    platform::Animator& animator() { return *root.getComponentInChildren<platform::Animator>(); }

    SceneObject& root;
};

TEST_F(HeadTest, EachAnimationSetsItsTriggerAndTheHeadPlaysIt) {
    struct Case {
        HeadAnimation animation;
        const char* trigger;
    };
    // The spelling open_mounth has to match the template. It serves as the trigger name here and
    // as the state name in the hash check below, so correcting it in one place alone breaks the
    // test.
    const Case cases[] = {{HeadAnimation::OpenMouth, "open_mounth"},
                          {HeadAnimation::Chewing, "chewing"},
                          {HeadAnimation::Smile, "smile"},
                          {HeadAnimation::Sad, "sad"}};
    // One head runs through all the cases without a reset, so each animation must also be
    // reachable from the one before it.
    for (const Case& c : cases) {
        head().playAnimation(c.animation);
        // The trigger is visible before any frame has run; the first frame then uses it up.
        EXPECT_TRUE(animator().getTrigger(c.trigger)) << c.trigger;
        frames(1);
        EXPECT_FALSE(animator().getTrigger(c.trigger)) << c.trigger << " is used by its transition";
        frames(15);  // past the fade
        EXPECT_EQ(animator().currentState(0).nameHash, platform::stringToHash(c.trigger)) << c.trigger;
    }
}

TEST_F(HeadTest, AnOpenMouthIsWiderThanAClosedOne) {
    platform::Transform& mouth = *root.transform().find("Mouth");
    frames(1);
    // Measured after one frame, so the animator has already posed the mouth. A closed height of
    // 0.1 would have to grow beyond 0.4.
    float closed = mouth.localScale().y;
    head().playAnimation(HeadAnimation::OpenMouth);
    frames(40);
    EXPECT_GT(mouth.localScale().y, closed * 4.0f);
}

TEST_F(HeadTest, AValueOutsideTheAnimationsOrAHeadWithoutAnimatorDoesNothing) {
    // The value 9 matches none of the animations, so no trigger may be set.
    head().playAnimation(static_cast<HeadAnimation>(9));
    for (const char* trigger : {"open_mounth", "chewing", "smile", "sad"})
        EXPECT_FALSE(animator().getTrigger(trigger));

    Head& bare = SceneObject::create("Bare").addComponent<Head>();
    // There is nothing to compare here: the check is that the call returns although the object has
    // no animator.
    bare.playAnimation(HeadAnimation::OpenMouth);
}

}  // namespace
